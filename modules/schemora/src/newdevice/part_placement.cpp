// The placement of a device part on the sheet (see part_placement.h).
#include "part_placement.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <htmlhelp.h>
#include <hubrix/messages.h>
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/base/plane_geometry.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "devices/device_modify_dialog.h"
#include "devices/device_part_bookkeeping.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/drawmodule/position_box.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_steps.h"
#include "common/base/memory_blocks.h"
#include "libs/sheet/logical_page.h"
#include "libs/devicedialogs/device_store.h"
#include "multi_part_placement.h"
#include "new_device_dialog.h"
#include "placement/circuit_symbol_pick.h"
#include "symbol_placement.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

// Places device parts and picked symbols on the sheet as a chain of steps called back by the
// drawing core. A start function arms the grid point input with a rubber image and a step; the
// step reads the point, checks the cells and opens a modal position box, whose choice comes back
// in entry.placementState. Steps, boxes and preview share the dialog state, the clicked cell in
// Run() and the frame in PlacementFrame(). StartDevicePartPlacement expects its rubber image to be
// built already, while StartPickedSymbolPlacement builds its own. After a device part, Again()
// opens the dialog or goes on with the next chosen part.
constexpr int kCommand = 13027, kPrompt = 584, kStepMessage = 114;
constexpr int kSameDesignationMessage = 141, kOtherPlaceMessage = 454;
constexpr int kBackStep = 200;
constexpr int kHelpContext = 173;
// The choice made in a position box: 3 places the device part, 2 places a picked symbol without a
// device, 1 asks for the point again, -1 means no choice yet.
constexpr int kStatePlace = 3, kStatePlain = 2, kStateAgain = 1, kStateNone = -1;
constexpr int32_t kMenuCommandRunning = 1 << 7, kMenuLabel = 1 << 14, kMenuSwitchB = 1 << 15,
                  kMenuSwitchA = 1 << 16, kMenuSelection = 1 << 17;
constexpr int kCellPitch = 5;
constexpr int kPlaceholderLayer = 7;
// The sheet's drawing area: cell (0, 0) lies at (0, 245), the last cell at (395, 0).
constexpr double kSheetWidth = 400.0, kSheetHeight = 245.0;

// The clicked cell, kept outside the steps because the step and dialog callbacks get no argument
// that could carry it.
struct PlacementRun {
  int column = 0, row = 0;
  POINT rightAbove{}, leftBelow{};  // window points 15 units beside the click
};
PlacementRun& Run() {
  static PlacementRun run;
  return run;
}

HINSTANCE HostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

DrawingSettingsBlock* HostDrawingSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// True for a part that can be stored: its index lies within the grid's entries, and the device is
// either stored (above 0) or just being entered.
bool ValidPart() {
  const DeviceDialogState& d = DeviceDialog();
  return d.partIndex >= 0 && d.partIndex < d.gridEntries && (d.device > 0 || d.device == kDeviceBeingEntered);
}

void ErasePreview() {
  // Mode and callback are cleared before the erase, so that a redraw request from the host cannot
  // paint the preview again.
  DeviceDialog().entry.previewMode = 0;
  if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
  PasteRubberReDraw(DC_RUBBER_ERASE);
}

void CellPoint(int column, int row, DrawPoint* p) {
  // Rows count from the top and y from the bottom. With cell (0, 0) at y 245, column 3 and row 2
  // give x = 15 and y = (49 - 2) * 5 = 235.
  p->x = column * kCellPitch;
  p->y = (kGridRows - 1 - row) * kCellPitch;
}

// The click's window point moved by (dx, dy) pixels in the host's client area.
void WindowPointBeside(int dx, int dy, POINT* out) {
  // The cursor's position at the time of the call is used, so a step must call this right after
  // the click, before a box or question lets the pointer move on.
  POINT cursor{0, 0};
  GetCursorPos(&cursor);
  if (HWND main = MainWindow()) ScreenToClient(main, &cursor);
  out->x = cursor.x + dx;
  out->y = cursor.y + dy;
}

bool Fits(int turn, int column, int row) {
  const DeviceDialogState& d = DeviceDialog();
  // The check gets no symbol number, so the current symbol's frame is loaded into the shared work
  // record first. A result of 0 means that the cells are free.
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  return CheckSymbolPlacementFree(turn, column, row) == 0;
}

// "=<field>+<place>-<designation>" with the project's signs.
std::string LocationText(int place, int panel) {
  char field[260] = {}, where[260] = {}, sign[64] = {};
  // Places count from 1 here and from 0 in the two functions below.
  AppendFieldDesignation(field, place - 1, 1);
  AppendPlaceDesignation(where, place - 1, panel, 1);
  AppendDeviceSign(sign);
  return std::string(field) + where + sign + DeviceDialog().designation;
}

int Ask(int message, const std::string& text) {
  return StrovanBoxQuestion(MainWindow(), Resources(), message, text.c_str(), 16, 3);
}

// What follows a placed (or skipped) part: the new-device dialog again, or in a run of several
// chosen parts the next of them.
using NextPart = void (*)();
// Null outside a run of several parts. SetNextPartSequence sets it, and a placement of a single
// part, the end of the input or a failed save clears it.
NextPart& Sequence() {
  static NextPart next = nullptr;
  return next;
}
void Again() {
  if (NextPart next = Sequence()) next();
  else NewDeviceCommand();
}

// The symbol's frame as the rubber image was built from it.
SymbolFrameRecord& PlacementFrame() {
  // A copy apart from the common work record, which a later LoadSymbolFrame overwrites; the
  // markers need the frame that belongs to the image on the screen.
  static SymbolFrameRecord frame;
  return frame;
}

// Outside the sheet and on a place border, in another place, on a taken cell or a bus wire.
const int32_t kMarkerColours[4] = {RGB(234, 186, 172), RGB(248, 200, 98), RGB(234, 186, 172), RGB(253, 128, 90)};

void MarkerSquare(double x, double y, int32_t colour) {
  // The first point is repeated to close the outline. Half a side is 2.5, so a square covers just
  // one cell of the 5 unit pitch.
  const DrawPoint points[5] = {{x - 2.5, y - 2.5}, {x + 2.5, y - 2.5}, {x + 2.5, y + 2.5}, {x - 2.5, y + 2.5}, {x - 2.5, y - 2.5}};
  LineStyleData line{};
  line.LineStyle = 2;
  line.LineColor = 10;
  FillStyleData fill{};
  fill.brush.BrushStyle = 1;
  fill.brush.BrushColor = colour;
  SetLine(&line, 5, points);
  SetBrush(&fill);
  FillLineDraw(1);
}

void RedCross(double x, double y) {
  LineStyleData line{};
  line.LineColor = RGB(255, 0, 0);
  const DrawPoint first[2] = {{x - 0.75, y - 0.75}, {x + 0.75, y + 0.75}};
  const DrawPoint second[2] = {{x - 0.75, y + 0.75}, {x + 0.75, y - 0.75}};
  SetLine(&line, 2, first);
  LineDraw(1);
  SetLine(&line, 2, second);
  LineDraw(1);
}

// Layers of the rubber image's texts: connection dots, connection numbers, the other texts.
constexpr int kDotLayer = 4, kNumberLayer = 6, kLabelLayer = 7;

// For fixed-width fields that may be filled to the last byte without a terminator.
std::string Bounded(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// A text at a frame position: the position turned about the symbol's origin with the symbol, the
// angle less that turn so that the preview's own turn sets it upright again.
void FrameText(const TextStyleData& style, const TextPlacement& at, double turn, const std::string& text) {
  if (text.empty()) return;
  double x = at.x, y = at.y;
  RotateAndOffsetPoint(&x, &y, 0, 0, turn);
  // For a symbol turned by 90 degrees, a text meant to stand at 0 is written at -90, and the turn
  // of the preview brings it back to 0.
  WriteTextRecord(style, x, y, at.angle - turn, 0, text.c_str());
}

// What a symbol picked for the sheet shows while it follows the pointer: the device sign, the
// page-reference placeholder, the third text, the connection numbers and the connection dots.
void WritePickedSymbolTexts(int rotation) {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const DataSystemStateRecord& state = common::DataSystemState();
  // The frame stores its text and connection positions separately for the four rotations; the mask
  // keeps the index within 0 to 3.
  const int v = rotation & 3;
  const double turn = 90.0 * v;
  SetWriteLayer(kLabelLayer);
  FrameText(state.deviceSignStyle, frame.deviceSign[v], turn, Bounded(state.deviceSignSample, sizeof state.deviceSignSample));
  FrameText(state.pageReferenceStyle, frame.pageReference[v], turn,
            Bounded(state.pageReferencePrefix, 8) + "24" + Bounded(state.pageReferenceSuffix, 8));
  FrameText(state.freeTextStyle, frame.freeText[v], turn, Bounded(state.freeTextSample, sizeof state.freeTextSample));
  // Held between 0 and the size of the array, as both loops below index connectPoints with it.
  const int count = std::min<int>(std::max<int>(frame.connectPointCount, 0), FRAME_CONNECT_POINTS);
  SetWriteLayer(kNumberLayer);
  for (int i = 0; i < count; ++i) {
    char number[32];
    // Points are numbered from 1 on the sheet: the point at index 0 shows ":1".
    snprintf(number, sizeof number, ":%i%s", i + 1, Bounded(state.terminalSuffix, 8).c_str());
    FrameText(state.terminalNameStyle, frame.connectPoints[i].name[v], turn, number);
  }
  const ProjectSettingsRecord* settings = common::Module().settings;
  const double radius = settings ? settings->connection_mark_radius : 0;
  // Also the way out without settings, since the radius is then 0; settings can be used below
  // without another test.
  if (!(radius > 0)) return;
  SetWriteLayer(kDotLayer);
  const LineStyleData line = settings->terminal_outline_line_style;
  for (int i = 0; i < count; ++i) {
    double x = frame.connectPoints[i].position[v][0], y = frame.connectPoints[i].position[v][1];
    RotateAndOffsetPoint(&x, &y, 0, 0, turn);
    FillStyleData fill = {};
    fill.brush.BrushStyle = 1;
    fill.brush.BrushColor = line.LineColor;
    const DrawPoint box[4] = {{x - radius, y - radius}, {x + radius, y + radius}, {x + radius, y + radius},
                              {x + radius, y + radius}};
    SetArc(&line, box);
    SetBrush(&fill);
    ArcTranszformacio();
    record_write(DC_REC_FILLED_ARC);
    WriteCircleRecord(&line, x, y, radius);
  }
}

}  // namespace

// A device without its page-reference number yet shows "??" between the reference's two affix texts
// where the number will stand, turned with the part.
void WritePartPlaceholderLabel(const DevicePartRecord& p) {
  const ProjectSettingsRecord* settings = common::Module().settings;
  if (!settings || settings->draw_page_references == 0) return;
  // Nothing to announce once the device has its page-reference number, nor for a part with optionB
  // set.
  if (common::CurrentDevice().pageReferenceNumber > 0 || p.optionB != 0) return;
  const DataSystemStateRecord& state = common::DataSystemState();
  // Rotations 0, 1 and 2 give 0, 90 and 180 degrees; any other value counts as 3 and gives 270.
  const double rotation = 90.0 * (p.rotation >= 0 && p.rotation <= 2 ? p.rotation : 3);
  double x = p.referenceX, y = p.referenceY;
  RotateAndOffsetPoint(&x, &y, 0, 0, rotation);
  TextStyleData style = state.pageReferenceStyle;
  style.TextPosition = p.referenceJustification;
  char text[40];
  // The precision keeps the reading within the 8 bytes of either affix. The longest result is 8 +
  // 2 + 8 = 18 characters, well within the buffer.
  snprintf(text, sizeof text, "%.*s??%.*s", static_cast<int>(strnlen(state.pageReferencePrefix, 8)),
           state.pageReferencePrefix, static_cast<int>(strnlen(state.pageReferenceSuffix, 8)), state.pageReferenceSuffix);
  SetWriteLayer(kPlaceholderLayer);
  WriteTextRecord(style, x, y, p.referenceAngle - rotation, 0, text);
}

void StartDevicePartPlacement(int restart) {
  DeviceDialogState& d = DeviceDialog();
  // For a start while an input is still waiting, as from the context menu. PlacePartStep has
  // already cleared the process and pressed the button when it starts the input again with 0.
  if (restart) {
    ProcessClear();
    PressedToolBar(kCommand);
  }
  StartGridPointInput(reinterpret_cast<DrawRubberProc>(DevicePartRubber), kPrompt, Resources(), 0, 1);
  // The step must fit the run: PlaceDevicePartStep clears the sequence, so using it in a run of
  // several parts would end the run after the first point.
  ProcessItem(reinterpret_cast<DrawStepProc>(Sequence() ? PlaceNextSelectedPartStep : PlaceDevicePartStep), nullptr, 0,
              nullptr, 0);
  ProcessParam(1);
  if (DrawingSettingsBlock* s = HostDrawingSettings()) {
    s->rubberOption = 1;
    s->rubberAngle = -d.entry.angle;
    // The origin is moved to the grid: the current rubber point is turned into its cell and that
    // cell back into its point.
    DrawPoint p{};
    GetRubPoint(&p);
    int column = 0, row = 0;
    PointToGridCell(p.x, p.y, &column, &row);
    CellPoint(column, row, &s->rubberOrigin);
  }
  if (ApplDllVezMu* host = Host()) {
    const common::DeviceOptionSwitches& o = common::DeviceOptions();
    host->menu_state_bits |= kMenuCommandRunning;
    host->running_command_id = kCommand;
    // Three of these bits follow the settings OnPlacementContextCommand switches: the sign, the
    // page reference and the label. The last one tells that parts are chosen.
    if (o.drawSign) host->menu_state_bits |= kMenuSwitchA;
    if (o.drawPageReference) host->menu_state_bits |= kMenuSwitchB;
    if (d.nameBlock.flags & 1) host->menu_state_bits |= kMenuLabel;
    if (d.entry.selectedCount >= 1) host->menu_state_bits |= kMenuSelection;
  }
  // Last, when the rubber, the step and the host's state are in place.
  CommandProcessing();
}

void RunPlacementRubber(int flags, const char* code, void (*draw)(double x, double y, double angle)) {
  // A call with neither flag is reported under the caller's code and draws nothing.
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(code);
    return;
  }
  // With both flags the old image goes first and the new one follows; with the erase flag alone
  // the work ends here.
  if (flags & DC_RUBBER_ERASE) {
    RajzFrissitVirtKeprol();
    if (!(flags & DC_RUBBER_DRAW)) return;
    DrawPreviousCursor();
  }
  rubber_no(flags);
  DrawPoint p{};
  GetRubPoint(&p);
  draw(p.x, p.y, DeviceDialog().entry.angle);
}

void DevicePartRubber(int flags) { RunPlacementRubber(flags, "030.037", DrawPlacementPreview); }

void RedrawPlacementPreview() {
  DeviceDialogState& d = DeviceDialog();
  // Mode 0 means that no preview is wanted. Mode 1 redraws the image as it is; mode 3, set while a
  // device is entered for a picked symbol, builds it again first, because the part may have
  // changed in the dialog.
  if (d.entry.previewMode == 0) return;
  if (d.entry.previewMode == 3) PreparePartRubberImage();
  ApplDllVezMu* host = Host();
  if (!host) return;
  // The callback is taken out during the drawing, so that a redraw caused by it does not come back
  // in here, and put back afterwards.
  HostHookCallback slot = host->rubber_redraw_callback;
  host->rubber_redraw_callback = nullptr;
  const DrawingSettingsBlock* s = HostDrawingSettings();
  // The origin is the clicked cell that the step stored, not the pointer, which by now moves over
  // the box.
  if (s) DrawPlacementPreview(s->rubberOrigin.x, s->rubberOrigin.y, d.entry.angle);
  host->rubber_redraw_callback = slot;
}

void DrawPlacementPreview(double x, double y, double angle) {
  // The markers need the sheet point itself, while the addresses of x and y go to SetTranszform.
  const double a = x, b = y;
  SetTranszform(0, &x, &y, &angle);
  DrawingDataAdress(0);
  set_draw_maszk(1);
  // The preview goes to the screen only; the sheet's own drawing goes on through the virtual
  // screen, as before the preview.
  ScreenON();
  // Markers first, so that the symbol is drawn over the coloured squares.
  DrawPlacementCellMarkers(DeviceDialog().turn, a, b);
  PasteRedraw(1, 0, 252);
  ScreenOFF();
  VirtON();
  SetDrawLight();
  // Drawing data 1 and an empty transform are set again, so that later sheet drawing does not
  // inherit the preview's turn and offset.
  DrawingDataAdress(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
}

// To be called right after LoadSymbolFrame, while the work record still holds the frame of the
// rubber image.
void KeepPlacementFrame() { PlacementFrame() = common::FrameWorkRecord(); }

void DrawPlacementCellMarkers(int rotation, double a, double b) {
  // Fits and other code load frames into the work record in the meantime, so the image's own frame
  // is put back before it is measured.
  common::FrameWorkRecord() = PlacementFrame();
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const int v = rotation & 3;
  const double xa = a + frame.frame.left[v], xb = a + frame.frame.right[v];
  const double ya = b + frame.frame.lower[v], yb = b + frame.frame.upper[v];
  // Ordered again, because the loops below step upwards from the smaller side.
  const double x1 = std::min(xa, xb), x2 = std::max(xa, xb), y1 = std::min(ya, yb), y2 = std::max(ya, yb);
  int column = 0, row = 0;
  sheet::PointToCell(a, b, &column, &row);
  // The place under the symbol's origin is the one the other cells are compared with; off the grid
  // it counts as 0.
  const int place = sheet::OnGrid(column, row) ? sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, nullptr) : 0;
  // Whole pitches, rounded to the nearest: a width of 20 gives nx = 4 and so five grid columns,
  // and 19.9 gives 4 as well.
  const int nx = static_cast<int>(floor((x2 - x1) / kCellPitch + 0.5));
  const int ny = static_cast<int>(floor((y2 - y1) / kCellPitch + 0.5));
  auto busWire = [](int c, int r) { return GetCellFirstWireDirection(c, r) != 0 && sheet::GetCellBusWireFlag(c, r) == 16; };
  for (int i = 0; i <= nx; ++i)
    for (int j = 0; j <= ny; ++j) {
      const double x = x1 + i * kCellPitch, y = y1 + j * kCellPitch;
      int c = 0, r = 0;
      sheet::PointToCell(x, y, &c, &r);
      // A frame point inside the sheet that lies 0.1 or more from its cell's point is off the grid
      // and gets no marker.
      double cx = 0, cy = 0;
      sheet::CellToPoint(c, r, &cx, &cy);
      // Kind is the index into kMarkerColours, and -1 leaves the cell unmarked.
      int kind = -1;
      if (!sheet::OnGrid(c, r) || x < 0 || y < 0 || x > kSheetWidth || y > kSheetHeight) {
        kind = 0;
      } else if (fabs(cx - x) < 0.1 && fabs(cy - y) < 0.1) {
        int border = 0;
        const int cellPlace = sheet::GetCellPlaceNumber(r * kGridColumns, c, &border, nullptr);
        // The first match decides. A cell that is taken and also lies in another place gets the
        // colour of the taken cell.
        if (sheet::CellWord(sheet::Plane::Halo, c, r) & (kHaloElement | kHaloConnectPoint)) kind = 3;
        else if (cellPlace != place) kind = 1;
        else if (border) kind = 2;
        else if (busWire(c, r)) kind = 3;
      }
      if (kind >= 0) MarkerSquare(x, y, kMarkerColours[kind]);
    }
  // A wire crossing the outline where the symbol has no connection point would be cut.
  auto cross = [&](double x, double y, int along) {
    int c = 0, r = 0;
    sheet::PointToCell(x, y, &c, &r);
    if (!sheet::OnGrid(c, r)) return;
    const int d = GetCellFirstWireDirection(c, r);
    // A wire running along the edge, in either direction, is not cut. Bus wires are left out here
    // because the squares deal with them.
    if (d == 0 || d == along || d == -along || sheet::GetCellBusWireFlag(c, r)) return;
    // The result 2 stands for a connection point at this spot, where a wire may end at the symbol.
    if (IsSymbolConnectPointAt(-1, rotation, a, b, x, y) == 2) return;
    RedCross(x, y);
  };
  for (int i = 0; i <= nx; ++i) {
    cross(x1 + i * kCellPitch, y1, sheet::kWireRight);
    cross(x1 + i * kCellPitch, y2, sheet::kWireRight);
  }
  // The corners were judged with the bottom and top edges, as the placement's own check does.
  for (int j = 1; j < ny; ++j) {
    cross(x1, y1 + j * kCellPitch, sheet::kWireDown);
    cross(x2, y1 + j * kCellPitch, sheet::kWireDown);
  }
}

void PreparePartRubberImage() {
  DeviceDialogState& d = DeviceDialog();
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  // Before the index test, so that the markers fit the current symbol even when there is no part
  // to draw.
  KeepPlacementFrame();
  if (d.partIndex < 0 || d.partIndex >= DEVICE_SYMBOL_PARTS) return;
  // RecordSymbolPartPlacement writes a trial position into the part's record, hence this copy.
  DevicePartRecord keep = common::CurrentParts().parts[d.partIndex];
  RecordSymbolPartPlacement(0, 0);
  const int previous = DrawingDataAdress(0);
  StoreSymbolPartGraphic(-1, d.partIndex);
  // Chosen again after StoreSymbolPartGraphic, so that the placeholder label goes into the same
  // drawing data whatever that call has left set.
  DrawingDataAdress(0);
  WritePartPlaceholderLabel(common::CurrentParts().parts[d.partIndex]);
  DrawingDataAdress(previous);
  // The part's record stays as read until the placement is confirmed.
  common::CurrentParts().parts[d.partIndex] = keep;
}

static void PlacePartStep();

void SetNextPartSequence(void (*next)()) { Sequence() = next; }

// The step for a single part: without a sequence Again() leads back to the new-device dialog.
// PlaceNextSelectedPartStep differs in keeping the sequence.
void PlaceDevicePartStep() {
  Sequence() = nullptr;
  PlacePartStep();
}

void PlaceNextSelectedPartStep() { PlacePartStep(); }

// Returns 0 when the placement may go on, else the answer that PlacePartStep has to act on.
int AskPlacementQuestions() {
  DeviceDialogState& d = DeviceDialog();
  if (ValidPart()) {
    for (int i = 0; i < d.deviceListCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
      const DesignationGroupItem& item = d.deviceList[i];
      // Looks for another device with the same designation in the same place and panel. Entries
      // without a device and the current device itself are passed over, and the first match is
      // asked about without looking further.
      if (strncmp(item.designation, d.designation, 16) != 0 || item.place != d.cellPlace ||
          item.panel != d.cellPanel || item.device == d.device || item.device == 0)
        continue;
      return Ask(kSameDesignationMessage, "=" + LocationText(d.cellPlace, d.cellPanel));
    }
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  // Asked for a stored device whose recorded place or panel differs from the clicked cell's. No
  // goes on with the placement here, while No to the first question leads back to the dialog.
  if (d.device > 0 && (w.placeNumber != d.cellPlace || w.panelNumber != d.cellPanel)) {
    const int result = Ask(kOtherPlaceMessage, w.designation);
    if (result != IDNO) return result;
  }
  return 0;
}

static void PlacePartStep() {
  DeviceDialogState& d = DeviceDialog();
  PlacementRun& run = Run();
  DrawPoint p{};
  // One pass of the placement: the point is read and the finished input cleared before a new
  // input, a question or a box can start.
  const int status = GetPoint(&p);
  ProcessClear();
  MessageLine(kStepMessage, HostResources());
  // The back step leaves the point input and goes to the dialog, or to the next chosen part in a
  // run.
  if (status == kBackStep) {
    ErasePreview();
    Again();
    return;
  }
  if (status != DC_INPUT_POINT) {
    // The command ends: a run of several parts with it.
    Sequence() = nullptr;
    ErasePreview();
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kCommand);
  PointToGridCell(p.x, p.y, &run.column, &run.row);
  DrawPoint cell{};
  CellPoint(run.column, run.row, &cell);
  // Two corners for the box, up right and down left of the pointer: a cursor at (300, 200) gives
  // (315, 185) and (285, 215).
  WindowPointBeside(15, -15, &run.rightAbove);
  WindowPointBeside(-15, 15, &run.leftBelow);
  // Fixes the preview at the clicked cell; RedrawPlacementPreview and the rotation buttons draw at
  // this origin.
  if (DrawingSettingsBlock* s = HostDrawingSettings()) s->rubberOrigin = cell;
  // A place that is not free brings no box: the same part follows the pointer again.
  if (!Fits(d.turn, run.column, run.row)) {
    d.entry.placementState = kStateAgain;
    ErasePreview();
    StartDevicePartPlacement(0);
    return;
  }
  int panel = 0;
  int place = sheet::OnGrid(run.column, run.row)
                  ? sheet::GetCellPlaceNumber(run.row * kGridColumns, run.column, nullptr, &panel)
                  : 0;
  // A negative place number is stored as 0.
  d.cellPlace = static_cast<int16_t>(std::max(place, 0));
  d.cellPanel = static_cast<int16_t>(panel);

  auto answer = [&](int result) {
    // Yes: the point again; Cancel: the command ends; No: the dialog again.
    if (result == IDYES) {
      d.entry.placementState = kStateAgain;
      ErasePreview();
      StartDevicePartPlacement(0);
    } else if (result == IDCANCEL) {
      ErasePreview();
      EnabledToolBarAll();
    } else {
      d.entry.placementState = kStateNone;
      EnabledToolBarAll();
      ErasePreview();
      Again();
    }
  };
  // Placed after the cell's place and panel were stored, as the questions compare with them.
  if (const int result = AskPlacementQuestions()) {
    answer(result);
    return;
  }
  // The marks and change flags start empty, so that the saving below deals with changes made for
  // this placement only.
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  d.symbolPartsChanged = d.boxPartsChanged = 0;
  d.entry.placementState = kStateNone;
  d.entry.previewMode = 1;
  const INT_PTR box = DialogBoxParamA(Resources(), "SzimbolPozicioBox", MainWindow(), DevicePartPositionDlg, 0);
  if (!box) {
    ErasePreview();
    EnabledToolBarAll();
    // In a run of several parts a box closed without a placement goes on with the next part.
    if (Sequence()) Again();
    return;
  }
  if (d.entry.placementState == kStatePlace) {
    if (ValidPart()) {
      // Checked again because the rotation buttons in the box may have changed the turn since the
      // click.
      const bool fits = Fits(d.turn, run.column, run.row);
      ErasePreview();
      if (!fits) {
        StartDevicePartPlacement(0);
        return;
      }
      // The order matters: the flagged parts are redrawn with 0 while the old records still hold,
      // then the cells and records are written, and the redraw with 1 shows the new state.
      if (d.structureChanged && d.device > 0) {
        FlagDevicePartsForRedraw();
        RedrawFlaggedDeviceParts(0);
        RewriteDevicePartCellsOnPages();
        SaveFlaggedDeviceParts();
        RedrawFlaggedDeviceParts(1);
      } else if (d.symbolPartsChanged && d.boxPartsChanged) {
        RedrawFlaggedDeviceParts(0);
        SaveFlaggedDeviceParts();
        RedrawFlaggedDeviceParts(1);
      }
      for (DevicePartRecord& part : common::CurrentParts().parts) part.placedIndex = 0;
      // The work above shares the frame work record, so the symbol's frame is loaded again before
      // the part is saved and its cells are marked.
      LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
      // A failed save marks no cells and ends the command, together with a run of several parts.
      if (!SaveDeviceRecordAndParts(run.column, run.row, 1, 0, 0)) {
        Sequence() = nullptr;
        EnabledToolBarAll();
        return;
      }
      // Cells count parts from 1: index 2 is stored as part 3. The page is saved after the
      // marking, so that it contains the new part.
      MarkSymbolCells(d.device, d.partIndex + 1, d.turn, run.column, run.row, 1);
      SaveCurrentPlanPage(common::CurrentPlanPage());
      set_draw_maszk(1);
      RedrawCellSymbol(3, run.column, run.row);
      EnabledToolBarAll();
      // The next part of the run starts without the change flags of this one, which have been
      // dealt with.
      if (Sequence()) d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = d.subDevicesChanged = 0;
    }
    ErasePreview();
    Again();
    return;
  }
  ErasePreview();
  if (d.entry.placementState == kStateAgain) {
    StartDevicePartPlacement(0);
    return;
  }
  EnabledToolBarAll();
  Again();
}

// The position dialog beside the clicked cell, inside the host's client area, with the cursor on
// the control the user most likely takes next.
static void PlaceBesideClick(HWND dialog, const PlacementRun& run, int cursorControl) {
  drawmodule::PlaceBoxBeside(dialog, MainWindow(), run.rightAbove, run.leftBelow, cursorControl);
}

INT_PTR CALLBACK DevicePartPositionDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceDialogState& d = DeviceDialog();
  PlacementRun& run = Run();
  switch (message) {
    case WM_INITDIALOG: {
      // The host may redraw the sheet while the box is open, and the callback paints the preview
      // again. WM_DESTROY takes it out.
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = RedrawPlacementPreview;
      // The same dialog template serves the picked symbol, whose two extra buttons have no use for
      // a device part.
      ShowWindow(GetDlgItem(dialog, 1106), SW_HIDE);
      ShowWindow(GetDlgItem(dialog, 10323), SW_HIDE);
      drawmodule::CreateIconButtonRow(dialog, 0);
      drawmodule::DrawIconButtonRow(dialog, d.turn);
      PlaceBesideClick(dialog, run, IDOK);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          // EndDialog returns IDOK for placing and for the point again (1503), so the caller tells
          // them apart by this state. Cancel returns 0.
          d.entry.placementState = kStatePlace;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case 1503:
          d.entry.placementState = kStateAgain;
          EndDialog(dialog, IDOK);
          return TRUE;
        default:
          for (int i = 0; i < 4; ++i) {
            if (drawmodule::RotationButtonId(i) != id) continue;
            d.turn = i;
            d.entry.angle = drawmodule::RotationButtonAngle(i);
            drawmodule::DrawIconButtonRow(dialog, i);
            PasteRubberReDraw(DC_RUBBER_ERASE);
            // The image is built anew for the new turn, because it contains texts whose position
            // and angle depend on the rotation.
            PreparePartRubberImage();
            if (const DrawingSettingsBlock* s = HostDrawingSettings())
              DrawPlacementPreview(s->rubberOrigin.x, s->rubberOrigin.y, d.entry.angle);
            // Messages of the check belong to this box while it is open; the owner is reset right
            // after it.
            SetGridMessageOwner(dialog);
            EnableWindow(GetDlgItem(dialog, IDOK), Fits(i, run.column, run.row) ? TRUE : FALSE);
            SetGridMessageOwner(nullptr);
            return TRUE;
          }
          return FALSE;
      }
    }
    case WM_DRAWITEM:
      drawmodule::DrawIconButtonItem(dialog, static_cast<int>(wParam), reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), d.turn);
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

void OnPlacementContextCommand(int index) {
  DeviceDialogState& d = DeviceDialog();
  // The old image still shows the old switches, so it goes before they change.
  ErasePreview();
  common::DeviceOptionSwitches& o = common::DeviceOptions();
  switch (index) {
    case 0:
      PlaceNextSelectedPart();
      return;
    // Odd commands switch off and the even ones after them switch on: 1 and 2 the sign, 3 and 4
    // the page reference, 5 and 6 the label, which is bit 0 of its flags.
    case 1: o.drawSign = false; break;
    case 2: o.drawSign = true; break;
    case 3: o.drawPageReference = false; break;
    case 4: o.drawPageReference = true; break;
    case 5: d.nameBlock.flags &= static_cast<uint8_t>(~1u); break;
    case 6: d.nameBlock.flags |= 1u; break;
    default: break;
  }
  PreparePartRubberImage();
  // Restarted with 1, because the point input of the running command has to be cleared first.
  StartDevicePartPlacement(1);
}

void UnplaceSheetDeviceParts() {
  for (int row = 0; row < kGridRows; ++row)
    for (int column = 0; column < kGridColumns; ++column) {
      const uint32_t halo = HaloOf(column, row), leir = LeirOf(column, row);
      // Of the cells a part covers, the one holding its origin stands for the part, so it is not
      // handled once per covered cell.
      if (!(halo & kHaloElement) || !(halo & kHaloOrigin)) continue;
      // Bits 1 to 8 hold the part, 9 to 20 the device and bit 22 tells a box. Device 5 with part 2
      // is 5 * 512 + 2 * 2 = 2564, which gives back (2564 >> 1) & 255 = 2 and 2564 >> 9 = 5.
      const int part = static_cast<int>((leir >> 1) & 0xFF), device = static_cast<int>((leir >> 9) & 0xFFF);
      // Part 0 is a symbol placed without a device, which has no part record to change.
      if (part < 1 || part > DEVICE_SYMBOL_PARTS || device < 1 || device > kMaxDeviceNumber) continue;
      UnplaceDeviceSymbolPart(device, part, (leir >> 22) & 1 ? kBoxPart : kSymbolPart);
    }
}

void SetCellPartPage(int column, int row, int page, int withPosition) {
  if (!sheet::OnGrid(column, row)) return;
  const uint32_t halo = HaloOf(column, row), leir = LeirOf(column, row);
  const int part = static_cast<int>((leir >> 1) & 0xFF), device = static_cast<int>((leir >> 9) & 0xFFF);
  if (!(halo & kHaloOrigin) || part < 1 || part > DEVICE_SYMBOL_PARTS || device < 1 || device > kMaxDeviceNumber)
    return;
  const bool box = (leir >> 22) & 1;
  const int unit = common::Stores().fieldUnit;
  // Reads just the kind of parts that the cell names, into the common work records; a device being
  // edited there is replaced. A failed read changes nothing on the sheet or in the store.
  if (ReadDeviceWorkRecord(unit, device, box ? 0 : 1, box ? 1 : 0) < 0) return;
  if (box) {
    DeviceBoxPart& b = common::CurrentBoxes().boxes[part - 1];
    b.pageNumber = static_cast<int16_t>(page);
    if (withPosition) {
      b.column = static_cast<int16_t>(column);
      b.row = static_cast<int16_t>(row);
    }
  } else {
    DevicePartRecord& p = common::CurrentParts().parts[part - 1];
    p.pageNumber = static_cast<int16_t>(page);
    if (withPosition) {
      p.column = static_cast<int16_t>(column);
      p.row = static_cast<int16_t>(row);
    }
  }
  // Writes back the same kind that was read, so the other kind in the work records, which may
  // belong to another device, is not stored.
  WriteDeviceWorkRecord(unit, device, 0, box ? 0 : 1, box ? 1 : 0);
}

// ---- A symbol picked in the selection library ----

namespace {

constexpr int kPickCommand = 13019;
constexpr int kPickHelpContext = 172;
// Carries the result of the check from the step into the box, which opens with its placing buttons
// set by it.
bool& SymbolFits() {
  static bool fits = true;
  return fits;
}

void SetCurrentSymbolName() {
  DeviceDialogState& d = DeviceDialog();
  memset(d.symbolName, 0, sizeof d.symbolName);
  if (d.symbol > 0) {
    const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, d.symbol, 0);
    if (DataBaseNameRead(unit, 1, SymbolNumber_From_SymbolNumber(d.symbol), d.symbolName, sizeof d.symbolName - 1) < 0)
      d.symbolName[0] = 0;
  }
  // Stands in when there is no symbol, its name cannot be read or the name is empty.
  if (!d.symbolName[0]) strcpy(d.symbolName, "?");
}

// A symbol picked again (the back step, 10323): 1 with the current symbol taken over.
int PickAnotherSymbol(HWND owner) {
  // A cancelled choice leaves the current symbol unchanged.
  if (!CallPickoraSetAramSzimbol(owner)) return 0;
  DeviceDialog().symbol = static_cast<int16_t>(CurrentCircuitSymbol().number);
  return 1;
}

}  // namespace

void PlacePickedSymbolCommand() {
  PressedToolBar(kPickCommand);
  if (PickAnotherSymbol(MainWindow())) StartPickedSymbolPlacement();
  else EnabledToolBarAll();
}

void BuildPickedSymbolRubberImage() {
  DeviceDialogState& d = DeviceDialog();
  const int previous = DrawingDataAdress(0);
  Sort_grafik_layers_clear();
  char* data = GetPasteDataAdress();
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, d.symbol, 0);
  const int bytes = data ? LoadSymbolGraphics(unit, SymbolNumber_From_SymbolNumber(d.symbol), data) : 0;
  if (data) {
    // The loaded bytes begin with a prefix that is not drawing data. With 300 bytes after it the
    // used length is 300; a failed or too short load gives 0 and so an empty image.
    DrawStoreHeader header = {};
    header.usedLength = bytes > DC_STORE_PREFIX_BYTES ? bytes - DC_STORE_PREFIX_BYTES : 0;
    header.changed = 1;
    // The prefix is replaced by this header and zeros, so nothing that came with the loaded symbol
    // stays in it.
    memcpy(data, &header, sizeof header);
    memset(data + sizeof header, 0, DC_STORE_PREFIX_BYTES - sizeof header);
  }
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  KeepPlacementFrame();
  // After the header, which makes the buffer valid for appending, and after the frame, from which
  // the texts take their positions.
  WritePickedSymbolTexts(d.turn);
  DrawingDataAdress(previous);
}

void StartPickedSymbolPlacement() {
  DeviceDialogState& d = DeviceDialog();
  // Built on each start, as the symbol or its turn may have changed since the last point.
  BuildPickedSymbolRubberImage();
  ProcessClear();
  StartGridPointInput(reinterpret_cast<DrawRubberProc>(DevicePartRubber), kPrompt, Resources(), 0, 1);
  ProcessItem(reinterpret_cast<DrawStepProc>(SzimbolPozicioRogzit), nullptr, 0, nullptr, 0);
  ProcessParam(1);
  if (DrawingSettingsBlock* s = HostDrawingSettings()) {
    s->rubberOption = 1;
    s->rubberAngle = -d.entry.angle;
  }
  PressedToolBar(kPickCommand);
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kMenuCommandRunning;
    host->running_command_id = kPickCommand;
  }
  CommandProcessing();
}

extern "C" void SzimbolPozicioRogzit() {
  DeviceDialogState& d = DeviceDialog();
  PlacementRun& run = Run();
  DrawPoint p{};
  const int status = GetPoint(&p);
  ProcessClear();
  MessageLine(kStepMessage, HostResources());
  // The back step lets the user pick another symbol; cancelling that choice ends the command.
  if (status == kBackStep) {
    PressedToolBar(kPickCommand);
    if (PickAnotherSymbol(MainWindow())) StartPickedSymbolPlacement();
    else EnabledToolBarAll();
    return;
  }
  if (status != DC_INPUT_POINT) {
    ErasePreview();
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kPickCommand);
  PointToGridCell(p.x, p.y, &run.column, &run.row);
  DrawPoint cell{};
  CellPoint(run.column, run.row, &cell);
  WindowPointBeside(15, -15, &run.rightAbove);
  WindowPointBeside(-15, 15, &run.leftBelow);
  if (DrawingSettingsBlock* s = HostDrawingSettings()) s->rubberOrigin = cell;
  // Unlike a device part, a symbol that does not fit still opens the box, with placing disabled,
  // because another turn or another symbol may fit the same cell.
  SymbolFits() = Fits(d.turn, run.column, run.row);
  d.entry.placementState = kStatePlain;
  d.entry.previewMode = 1;
  const INT_PTR box = DialogBoxParamA(Resources(), "SzimbolPozicioBox", MainWindow(), SzimbolPozicioDlg, 0);
  d.entry.previewMode = 0;
  if (!box) {
    PasteRubberReDraw(DC_RUBBER_ERASE);
    EnabledToolBarAll();
    return;
  }
  int panel = 0;
  const int place = sheet::OnGrid(run.column, run.row) ? sheet::GetCellPlaceNumber(run.row * kGridColumns, run.column, nullptr, &panel) : 0;
  d.cellPlace = static_cast<int16_t>(std::max(place, 0));
  d.cellPanel = static_cast<int16_t>(panel);
  if (d.entry.placementState == kStatePlain) {
    LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
    // Without a device the cells carry the symbol number and part 0.
    MarkSymbolCells(d.symbol, 0, d.turn, run.column, run.row, 1);
    SaveCurrentPlanPage(common::CurrentPlanPage());
  } else if (d.entry.placementState == kStatePlace) {
    // In this mode a redraw builds the image from the device's part, which can change while the
    // device dialog is open.
    d.entry.previewMode = 3;
    const int stored = EnterDeviceForSymbol(run.column, run.row);
    d.entry.previewMode = 0;
    if (!stored) {
      ErasePreview();
      EnabledToolBarAll();
      return;
    }
    // The dialog may end without a usable part; then no cells are marked and just the preview
    // goes.
    if (ValidPart()) {
      LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
      MarkSymbolCells(d.device, d.partIndex + 1, d.turn, run.column, run.row, 1);
      SaveCurrentPlanPage(common::CurrentPlanPage());
    } else {
      ErasePreview();
    }
  }
  set_draw_maszk(1);
  RedrawCellSymbol(3, run.column, run.row);
  // The same symbol is offered again after a placement or the point-again button, until the user
  // cancels.
  StartPickedSymbolPlacement();
}

extern "C" INT_PTR CALLBACK SzimbolPozicioDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DeviceDialogState& d = DeviceDialog();
  PlacementRun& run = Run();
  auto fitted = [&]() {
    // Image first, then the check: building it loads the symbol's frame and the preview shows the
    // new state even when the buttons below are disabled.
    BuildPickedSymbolRubberImage();
    if (const DrawingSettingsBlock* s = HostDrawingSettings())
      DrawPlacementPreview(s->rubberOrigin.x, s->rubberOrigin.y, d.entry.angle);
    SetGridMessageOwner(dialog);
    SymbolFits() = Fits(d.turn, run.column, run.row);
    SetGridMessageOwner(nullptr);
    EnableWindow(GetDlgItem(dialog, IDOK), SymbolFits() ? TRUE : FALSE);
    EnableWindow(GetDlgItem(dialog, 1106), SymbolFits() ? TRUE : FALSE);
  };
  switch (message) {
    case WM_INITDIALOG: {
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = RedrawPlacementPreview;
      ShowWindow(GetDlgItem(dialog, 1503), SW_SHOW);
      ShowWindow(GetDlgItem(dialog, 10323), SW_SHOW);
      drawmodule::CreateIconButtonRow(dialog, 0);
      drawmodule::DrawIconButtonRow(dialog, d.turn);
      PlaceBesideClick(dialog, run, 1106);
      EnableWindow(GetDlgItem(dialog, IDOK), SymbolFits() ? TRUE : FALSE);
      EnableWindow(GetDlgItem(dialog, 1106), SymbolFits() ? TRUE : FALSE);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDOK:
          // OK places the bare symbol and 1106 the symbol with a device; the step reads the
          // difference from this state.
          d.entry.placementState = kStatePlain;
          EndDialog(dialog, IDOK);
          return TRUE;
        case 1106:
          d.entry.placementState = kStatePlace;
          EndDialog(dialog, IDOK);
          return TRUE;
        case 1503:
          d.entry.placementState = kStateAgain;
          EndDialog(dialog, IDOK);
          return TRUE;
        case IDCANCEL:
          EndDialog(dialog, 0);
          return TRUE;
        case 10323:
          PasteRubberReDraw(DC_RUBBER_ERASE);
          // Without a new symbol the box closes as cancelled, which ends the command.
          if (!PickAnotherSymbol(dialog)) {
            EndDialog(dialog, 0);
            return TRUE;
          }
          fitted();
          return TRUE;
        default:
          for (int i = 0; i < 4; ++i) {
            if (drawmodule::RotationButtonId(i) != id) continue;
            d.turn = i;
            d.entry.angle = drawmodule::RotationButtonAngle(i);
            drawmodule::DrawIconButtonRow(dialog, i);
            PasteRubberReDraw(DC_RUBBER_ERASE);
            fitted();
            return TRUE;
          }
          return FALSE;
      }
    }
    case WM_DRAWITEM:
      drawmodule::DrawIconButtonItem(dialog, static_cast<int>(wParam), reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), d.turn);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(nullptr, kPickHelpContext);
      return TRUE;
    case WM_DESTROY:
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

int EnterDeviceForSymbol(int column, int row) {
  DeviceDialogState& d = DeviceDialog();
  SetCurrentSymbolName();
  // A nonzero result means the part state could not be set up. After a success it has to be given
  // back by FreeDevicePartState, which is called before the dialog's result is looked at.
  if (InitDevicePartState()) return 0;
  SetTranszform(0, nullptr, nullptr, nullptr);
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, d.symbol, 0);
  ReadSymbolDesignation(unit, 1, SymbolNumber_From_SymbolNumber(d.symbol), d.entry.symbolCodes);
  ReadGroupIndexTable(common::Stores().fieldUnit);
  memset(d.partMarks, 0, sizeof d.partMarks);
  memset(d.boxMarks, 0, sizeof d.boxMarks);
  d.symbolPartsChanged = d.boxPartsChanged = 0;
  // Marks that no stored device is chosen yet; ValidPart accepts this value, so a newly defined
  // device can be saved.
  d.device = kDeviceBeingEntered;
  d.entry.takenEntry = d.entry.takenDevice = -1;
  const INT_PTR result = DialogBoxParamA(Resources(), "KeszulekMegadBox", MainWindow(), KeszulekMegadDlg, 0);
  SetNewHwnd(MainWindow());
  FreeDevicePartState();
  if (!result) return 0;
  // The dialog was accepted without a usable part: nothing is stored, yet the result is not 0, so
  // callers test ValidPart again before they mark cells.
  if (!ValidPart()) return static_cast<int>(result);
  // The same order as in PlacePartStep: old picture, cells, records, new picture.
  if (d.structureChanged && d.device > 0) {
    FlagDevicePartsForRedraw();
    RedrawFlaggedDeviceParts(0);
    RewriteDevicePartCellsOnPages();
    SaveFlaggedDeviceParts();
    RedrawFlaggedDeviceParts(1);
  }
  for (DevicePartRecord& part : common::CurrentParts().parts) part.placedIndex = 0;
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  // Cells are not marked here; that is left to the callers, and 0 from a failed save tells them to
  // leave the sheet alone.
  return SaveDeviceRecordAndParts(column, row, 1, 0, 0);
}

int AssignDeviceToPlacedSymbol(int column, int row, int symbol, int highlight) {
  DeviceDialogState& d = DeviceDialog();
  if (!sheet::OnGrid(column, row)) return 0;
  d.symbol = static_cast<int16_t>(symbol);
  // The symbol already stands on the sheet, so its turn comes from the cell and not from an
  // earlier placement.
  d.turn = CellRotation(column, row);
  d.entry.angle = drawmodule::RotationButtonAngle(d.turn);
  int panel = 0;
  const int place = sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, &panel);
  d.cellPlace = static_cast<int16_t>(std::max(place, 0));
  d.cellPanel = static_cast<int16_t>(panel);
  LoadSymbolFrame(common::kCircuitSymbolUnit, symbol);
  int result = 0;
  if (highlight) {
    // The symbol stays highlighted while the dialog is open and is drawn once more in the normal
    // way afterwards, whatever the dialog's result.
    SetHighLight();
    RedrawCellSymbol(3, column, row);
    SetDrawLight();
    result = EnterDeviceForSymbol(column, row);
    RedrawCellSymbol(3, column, row);
  } else {
    result = EnterDeviceForSymbol(column, row);
  }
  if (!result) return 0;
  // The redraw with mask 0 must come before the cells change, as it works from their old contents;
  // the one with mask 1 shows the symbol with its device.
  set_draw_maszk(0);
  RedrawCellSymbol(3, column, row);
  if (ValidPart()) SetSymbolCellsDevice(column, row, symbol, 0, d.device, d.partIndex + 1, 0);
  set_draw_maszk(1);
  RedrawCellSymbol(3, column, row);
  return result;
}


}  // namespace schemora
