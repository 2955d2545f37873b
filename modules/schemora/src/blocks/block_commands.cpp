// The block selection and area commands (see block_commands.h).
#include "block_commands.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "blocks/block_area.h"
#include "blocks/block_later_parts.h"
#include "blocks/block_placement.h"
#include "blocks/block_rotation.h"
#include "blocks/block_state.h"
#include "common/base/small_routines.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/symbol_cells.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"
#include "wires/grid_snapping.h"

namespace schemora {
namespace {

// Carries the block commands from the toolbar to the changed sheet. A command sets the mode and
// running command in the shared block state, then works on the stored selection or, if none suits,
// queues two corner inputs; BlockAreaStep checks the rectangle, captures it and continues by mode.
// Stretching adds a second input stage for the target, and its exits must free the work and
// placement buffers. Cells are 5.0 drawing units apart, with rows counted downwards and y upwards,
// so row r lies at (kGridRows - 1 - r) * 5.0.
constexpr int kFirstCornerPrompt = 420, kSecondCornerPrompt = 421, kCommandMessage = 114;
constexpr int32_t kMenuCommandRunning = 0x80, kMenuStretchRunning = 0x100;
constexpr int kIconStop = 16;
constexpr int kButtonsOk = 0, kButtonsOkCancel = 1, kButtonsYesNo = 4;
constexpr int kAnswerYes = 6, kAnswerCancel = 2;

HINSTANCE HostResources() {
  ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// Null without a host, so callers test the result before using it.
DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

const SystemStateBlock* SystemState() {
  Ond* ond = TheOnd();
  return ond ? ond->system_state : nullptr;
}

bool MessagesOn() {
  const SystemStateBlock* s = SystemState();
  return s && s->system_messages;
}

int Ask(int message, int buttons) {
  return StrovanBoxQuestion(MainWindow(), Resources(), message, "", kIconStop, buttons);
}

// A symbol cell: off the grid, or an element cell of a symbol part.
bool SymbolCell(int c, int r) { return IsCellBlockedForArea(c, r) != 0; }

// The border of the rectangle runs through a symbol.
bool BorderCutsSymbol(int l, int t, int r, int b) {
  // Each border cell is compared with its neighbour just outside; the symbol is cut when both
  // belong to the same element. SymbolCell must be asked first, since AreCellsSameElement can also
  // answer 1 for two empty cells. Sides on the sheet's edge have no outer neighbour and are
  // skipped.
  for (int c = l; c <= r; ++c) {
    if (t > 0 && SymbolCell(c, t) && AreCellsSameElement(c, t, c, t - 1)) return true;
    if (b < kGridRows - 1 && SymbolCell(c, b) && AreCellsSameElement(c, b, c, b + 1)) return true;
  }
  for (int row = t + 1; row < b; ++row) {
    if (l > 0 && SymbolCell(l, row) && AreCellsSameElement(l, row, l - 1, row)) return true;
    if (r < kGridColumns - 1 && SymbolCell(r, row) && AreCellsSameElement(r, row, r + 1, row)) return true;
  }
  return false;
}

// Two-cell terminals whose pair the border cuts.
bool CornerRuleCuts(int l, int t, int r, int b) {
  // The second-cell flag must be set in either case, and the first-cell flag then tells the halves
  // apart: clear counts as cut at the top or left border, set at the bottom or right. Unrotated
  // pairs matter only for the top and bottom borders, rotated ones only for the left and right.
  auto pair = [](int c, int row, bool first, bool rotated) {
    return sheet::IsConnectPointCell(c, row) && sheet::IsCellPairSecond(c, row) &&
           (sheet::IsCellPairFirst(c, row) != 0) == first && (sheet::GetCellRotation90Bit(c, row) != 0) == rotated;
  };
  for (int c = l; c <= r; ++c)
    if (pair(c, t, false, false) || pair(c, b, true, false)) return true;
  for (int row = t; row <= b; ++row)
    if (pair(l, row, false, true) || pair(r, row, true, true)) return true;
  return false;
}

// 0, or the message of a wire number that the rectangle cuts.
int ConnectionRuleMessage(int l, int t, int r, int b) {
  // Counts the B numbers at connection points inside the rectangle and the A numbers outside it,
  // over the whole sheet, then tests each point inside. If B number 7 occurs at one inside point
  // only, its count is 1 and its partner is missing; if an inside A number also occurs outside,
  // the wire continues. Numbers outside 1 to 127 are ignored. The first offending point, row by
  // row, decides the message.
  int insideB[128] = {}, outsideA[128] = {};
  for (int row = 0; row < kGridRows; ++row)
    for (int c = 0; c < kGridColumns; ++c) {
      if (!sheet::IsConnectPointCell(c, row)) continue;
      const bool inside = c >= l && c <= r && row >= t && row <= b;
      const int numberB = sheet::GetCellWireNumberB(c, row), numberA = sheet::GetCellWireNumberA(c, row);
      if (inside && numberB > 0 && numberB < 128) ++insideB[numberB];
      if (!inside && numberA >= 1 && numberA < 128) ++outsideA[numberA];
    }
  for (int row = t; row <= b; ++row)
    for (int c = l; c <= r; ++c) {
      if (!sheet::IsConnectPointCell(c, row)) continue;
      const int numberB = sheet::GetCellWireNumberB(c, row), numberA = sheet::GetCellWireNumberA(c, row);
      if (numberB > 0 && numberB < 128 && insideB[numberB] < 2) return kMsgPartnerMissing;
      if (numberA >= 1 && numberA < 128 && outsideA[numberA] > 0) return kMsgWireContinues;
    }
  return 0;
}

// The command of the current mode from its beginning.
void RestartModeCommand() {
  switch (Blocks().mode) {
    case kBlockMove: MoveBlockCommand(); break;
    case kBlockDelete: DeleteBlockCommand(); break;
    case kBlockSave: SaveBlockCommand(); break;
    case kBlockDuplicate: DuplicateBlockCommand(); break;
    case kBlockStretch: StretchBlockCommand(); break;
    default: StartBlockAreaSelection(kBlockSelectOnly); break;
  }
}

// The rectangle of the last rubber band drawn, erased again before the next.
struct RubberRect {
  // Guards against erasing before anything was drawn; StartBlockAreaSelection resets it because
  // the rectangle outlives a single command.
  bool drawn = false;
  DrawPoint a{}, b{};
};
RubberRect& LastRubber() {
  static RubberRect r;
  return r;
}

void DrawRubberRectangle(const DrawPoint& a, const DrawPoint& b) {
  DrawingSettingsBlock* s = HostSettings();
  const DrawPoint points[5] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}, {a.x, a.y}};
  SetLine(s ? &s->currentLineStyle : nullptr, 5, points);
  LineDraw(1);
}

bool SegmentsCross(const DrawPoint& a1, const DrawPoint& a2, const DrawPoint& b1, const DrawPoint& b2) {
  // Only the result 1 counts as a crossing.
  const DrawPoint a[2] = {a1, a2}, b[2] = {b1, b2};
  DrawPoint crossing{};
  return KetSzakaszMetsz_2D(a, b, &crossing) == 1;
}

}  // namespace

// ---- The area selection ----

void ShowDistanceText(double dx, double dy) {
  char text[96] = "";
  dx = fabs(dx);
  dy = fabs(dy);
  // A zero distance is left out: 25 and 0 give "dX=25.00" alone, two non-zero values give two
  // lines, and two zeros pass an empty text.
  if (dx > 0) snprintf(text, sizeof text, "dX=%.2f", dx);
  if (dx > 0 && dy > 0) strncat(text, "\n", sizeof text - strlen(text) - 1);
  if (dy > 0) snprintf(text + strlen(text), sizeof text - strlen(text), "dY=%.2f", dy);
  SetPointRubberToolText(text);
}

// True only on a draw call, with the point filled in. Erasing and the error case are dealt with
// here, so a caller must return on false without reading the point.
bool PasteRubberPoint(int flags, const char* code, DrawPoint* point) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(code);
    return false;
  }
  if (flags & DC_RUBBER_ERASE) {
    PasteRubberReDraw(flags);
    return false;
  }
  rubber_no(flags);
  GetRubPoint(point);
  return true;
}

void SelectWholeSheet() {
  PressedToolBar(25001);
  Blocks().mode = kBlockSelectOnly;
  SetBlockAreaState(1, 0, 0, kGridColumns - 1, kGridRows - 1);
  EnabledToolBarAll();
}

// The queue is cleared first, then the first corner, the escape handling and the second corner are
// queued in the order they are to run. Only plain selection sets its running command here; the
// other commands set theirs before calling.
void StartBlockAreaSelection(int mode) {
  BlockState& b = Blocks();
  ProcessClear();
  b.mode = mode;
  if (mode == kBlockSelectOnly) b.runningCommand = 25002;
  LastRubber().drawn = false;
  StartGridPointInput(nullptr, kFirstCornerPrompt, Resources(), 0, 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  // The second corner is the step's own point: the rubber band runs from the first one.
  ProcessItem(BlockAreaStep, BlockAreaRubber, kSecondCornerPrompt, Resources(), 0);
  PressedToolBar(b.runningCommand);
  CommandProcessing();
}

void BlockAreaRubber(int flags) {
  RubberRect& last = LastRubber();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.001");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (last.drawn) {
      // Erasing repeats the remembered points under mask 0, because the cursor has moved since the
      // rectangle was drawn. The mask must go back to 1 afterwards, or later drawing would run
      // under the erase mask.
      set_draw_maszk(0);
      DrawRubberRectangle(last.a, last.b);
      set_draw_maszk(1);
    }
    last.drawn = false;
    return;
  }
  rubber_no(flags);
  // Both corners are snapped, so the band and the distance text show whole cells.
  DrawPoint a{}, b{};
  GetPoint(&a);
  SnapPointToGridCell(&a);
  GetRubPoint(&b);
  SnapPointToGridCell(&b);
  set_draw_maszk(2);
  DrawRubberRectangle(a, b);
  set_draw_maszk(1);
  last = RubberRect{true, a, b};
  ShowDistanceText(b.x - a.x, b.y - a.y);
}

void BlockAreaStep() {
  BlockState& b = Blocks();
  DrawPoint second{};
  const int input = GetPoint(&second);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  DrawingSettingsBlock* s = HostSettings();
  // Without a second point, or with fewer than two stored points, the command ends and the
  // selection stays as it was.
  if (input != DC_INPUT_POINT || !s || s->inputPointCount < 2) {
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(b.runningCommand);
  DrawPoint first{};
  // The first corner is the last but one of the stored points; with two points that is index 0.
  memcpy(&first, &s->inputPoints[s->inputPointCount - 2], sizeof first);
  int l, t, r, bottom;
  PointToPageGridCell(first.x, first.y, &l, &t);
  PointToPageGridCell(second.x, second.y, &r, &bottom);
  // A positive result is a message number, and the command starts over. 0 is a normal selection.
  // -1 occurs only when stretching, where wires may cross the border: the selection is then stored
  // without a redraw, which gives it kStretchSelectionPage instead of the current page.
  const int problem = CheckBlockArea(&l, &t, &r, &bottom, b.mode == kBlockStretch);
  if (problem > 0) {
    ShowSystemMessageOrBeep(problem);
    EnabledToolBarAll();
    RestartModeCommand();
    return;
  }
  SetBlockAreaState(problem == 0 ? 1 : 0, l, t, r, bottom);
  EnabledToolBarAll();
  switch (b.mode) {
    case kBlockMove: StartBlockMove(); break;
    case kBlockDelete: DeleteBlockArea(1); break;
    case kBlockSave: OpenBlockFile(1); break;
    case kBlockDuplicate: StartBlockInsertion(1); break;
    case kBlockStretch: StartBlockStretch(); break;
    default: break;
  }
}

// Orders the corners and clamps them to the sheet in place, so the caller's values change even
// when a message is returned.
int CheckBlockArea(int* left, int* top, int* right, int* bottom, int stretch) {
  if (*left > *right) std::swap(*left, *right);
  if (*top > *bottom) std::swap(*top, *bottom);
  *left = std::max(0, std::min(*left, kGridColumns - 1));
  *right = std::max(0, std::min(*right, kGridColumns - 1));
  *top = std::max(0, std::min(*top, kGridRows - 1));
  *bottom = std::max(0, std::min(*bottom, kGridRows - 1));
  // A border through a symbol gets one chance, by growing or shrinking to that symbol's extent. A
  // cut terminal pair found afterwards sets the flag for the second round, which returns
  // kMsgCutsSymbol without another snap.
  bool cut = BorderCutsSymbol(*left, *top, *right, *bottom);
  for (int round = 0; round < 2; ++round) {
    if (cut) {
      if (round == 1 || !SnapSelectionToSymbol(left, top, right, bottom)) return kMsgCutsSymbol;
    }
    const int connection = ConnectionRuleMessage(*left, *top, *right, *bottom);
    // For a stretch this returns before the terminal pairs are tested.
    if (connection) return stretch ? -1 : connection;
    cut = CornerRuleCuts(*left, *top, *right, *bottom);
    if (!cut) return 0;
  }
  return kMsgCutsSymbol;
}

// Succeeds only when two opposite corners lie on the same symbol, meaning equal origin, device and
// part; the rectangle then becomes that symbol's full extent. On 0 the bounds are unchanged.
int SnapSelectionToSymbol(int* left, int* top, int* right, int* bottom) {
  const int c1 = *left, r1 = *top, c2 = *right, r2 = *bottom;
  // The corners of the rectangle as the user gave them may be either pair of opposite corners.
  const int corners[2][4] = {{c1, r1, c2, r2}, {c1, r2, c2, r1}};
  for (const auto& k : corners) {
    // SymbolCell is also true off the grid, hence the separate element test on the first corner.
    if (!IsElementCell(k[0], k[1]) || !SymbolCell(k[0], k[1]) || !SymbolCell(k[2], k[3])) continue;
    int oc1, or1, box1, dev1, part1, oc2, or2, box2, dev2, part2;
    if (FindSymbolCellArea(k[0], k[1], &oc1, &or1, &box1, &dev1, &part1, 0) != 0) continue;
    if (FindSymbolCellArea(k[2], k[3], &oc2, &or2, &box2, &dev2, &part2, 0) != 0) continue;
    if (oc1 != oc2 || or1 != or2 || dev1 != dev2 || part1 != part2) continue;
    // GetSymbolCellExtent fills left, bottom, right, top, not the order of this method's
    // parameters.
    int l, b, r, t;
    if (GetSymbolCellExtent(dev1, part1, oc1, or1, &l, &b, &r, &t) != 0) return 0;
    *left = l;
    *top = t;
    *right = r;
    *bottom = b;
    return 1;
  }
  return 0;
}

// Stores the selected cells in planes of their own, moved to the origin, and the drawing of the
// rectangle in two block stores. The bounds must already be set.
void CaptureBlockSelection() {
  BlockState& b = Blocks();
  BlockSelection& s = b.selection;
  if (!(SelectionOnCurrentPage() || s.page == kStretchSelectionPage) || !sheet::Planes().usable()) return;
  int border = 0, panel = 0;
  s.placeNumber = sheet::GetCellPlaceNumber(0, 0, &border, &panel);
  s.placeSubNumber = panel;
  // When the buffers cannot be had, only the place and panel of the selection have been updated.
  if (AllocateBlockSelectionBuffers() != 0) return;
  CopyPlaneSet(sheet::Planes(), b.selectionPlanes);
  uint32_t* const* p = b.selectionPlanes.plane;
  {
    // While this scope lasts the copy stands in for the page's planes, so the crossing runs are
    // taken off the copy and the page keeps them.
    PlanesOn on(b.selectionPlanes);
    RedrawAreaBorderWires(0, -1, s.firstColumn, s.firstRow, s.lastColumnOnSheet, s.lastRowOnSheet, 0);
  }
  // The rectangle moved to (0, 0); what lies outside it is cleared.
  if (s.firstColumn || s.firstRow)
    for (int r = 0; r <= s.lastRow; ++r)
      for (int c = 0; c <= s.lastColumn; ++c)
        for (int i = 0; i < 5; ++i)
          p[i][sheet::CellIndex(c, r)] = p[i][sheet::CellIndex(c + s.firstColumn, r + s.firstRow)];
  // The shift above can work in place because it goes upwards and each source cell lies at or
  // after its target. This pass then clears what remains of the old position.
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int i = sheet::CellIndex(c, r);
      if (c > s.lastColumn || r > s.lastRow) {
        for (int k = 0; k < 5; ++k) p[k][i] = 0;
        continue;
      }
      // Bus wires leaving the block across its right or bottom edge end at the edge.
      uint32_t& kieg = p[3][i];
      if (c == s.lastColumn && (kieg & 2) && (kieg & kKiegBusWire) && !(kieg & kKiegBusVertical)) kieg &= ~2u;
      if (r == s.lastRow && (kieg & 1) && (kieg & kKiegBusWire) && (kieg & kKiegBusVertical)) kieg &= ~1u;
    }

  // The drawing of the rectangle, kept relative to the reference cell's point: the stretch store
  // keeps the wire lines that cross the border, the other store has none.
  const double widen = 1.5 * ConnectionSize();
  // The reference is the bottom left cell: with the last row at 40, refY is (50 - 1 - 40) * 5.0 =
  // 45.
  const double refX = s.firstColumn * 5.0, refY = (kGridRows - 1 - s.lastRowOnSheet) * 5.0;
  const DrawPoint corners[2] = {{refX - widen, refY - widen},
                                {s.lastColumnOnSheet * 5.0 + widen, (kGridRows - 1 - s.firstRow) * 5.0 + widen}};
  // The previous drawing data address is put back at the end.
  const int previous = DrawingDataAdress(1);
  MadePaste(corners, b.mode == kBlockStretch ? 26 : 12, DC_WALK_ALL);
  ScreenOFF();
  // The negative reference moves the bottom left cell to the drawing's origin.
  const double dx = -refX, dy = -refY, zero = 0;
  SetTranszform(0, &dx, &dy, &zero);
  for (int k = 1; k >= 0; --k) {
    InstallBlockStore(&b.selectionAreas[k], 1);
    EmptyBlockStore(b.selectionAreas[k]);
    DrawingDataAdress(1);
    PastePlaceDraw(1, 2, 1);
    // Store 1 is finished here with its crossing lines. Store 0 comes second and loses them below.
    if (k == 1) continue;
    // The drawing now has its bottom row at y = 0, which is row 49, whereas the planes have their
    // top row at row 0. A block with lastRow 4 is therefore rows 45 to 49 here.
    DeleteBorderWireRecords(0, -1, 0, kGridRows - 1 - s.lastRow, s.lastColumn, kGridRows - 1, 0);
  }
  // The shift must be undone before anything else is pasted.
  SetTranszform(0, &zero, &zero, &zero);
  InstallBlockStore(nullptr, 1);
  ScreenON();
  DrawingDataAdress(previous);
}

// Looks for wire lines crossing a rectangle drawn slightly outside the area. With sides 1 only the
// left and right edges are tested, with 2 only the top and bottom, with 0 all four. checkEnds also
// takes lines that touch no edge but end in the area.
void DeleteBorderWireRecords(int checkEnds, int pen, int firstColumn, int firstRow, int lastColumn, int lastRow,
                             int sides) {
  DrawingSettingsBlock* s = HostSettings();
  if (!s) return;
  const double d = 1.25 * ConnectionSize();
  const double x1 = firstColumn * 5.0 - d, x2 = lastColumn * 5.0 + d;
  const double yTop = (kGridRows - 1 - firstRow) * 5.0 + d, yBottom = (kGridRows - 1 - lastRow) * 5.0 - d;
  const DrawPoint tl{x1, yTop}, tr{x2, yTop}, bl{x1, yBottom}, br{x2, yBottom};
  std::vector<std::pair<DrawPoint, DrawPoint>> edges;
  if (sides != 2) edges.insert(edges.end(), {{tl, bl}, {tr, br}});
  if (sides != 1) edges.insert(edges.end(), {{tl, tr}, {bl, br}});
  // The walk stops at the records there were when it began; the deleted ones are marked after.
  std::vector<char*> doomed;
  rewind_record();
  for (int type = next_record(DC_REC_LINE, 1); type; type = next_record(DC_REC_LINE, 1)) {
    // Only line records of the types 800000 to 800127 are examined; other lines crossing the edge
    // remain.
    const int code = GetGrafikType();
    if (type != DC_REC_LINE || code < 800000 || code > 800127 || !record_data_read(DC_REC_LINE)) continue;
    const int n = std::min(s->elementPointCount, static_cast<int32_t>(DC_MAX_LINE_POINTS));
    bool hit = false;
    for (int i = 1; i < n && !hit; ++i)
      for (const auto& e : edges)
        if (SegmentsCross(s->elementPoints[i - 1], s->elementPoints[i], e.first, e.second)) {
          hit = true;
          break;
        }
    // An end counts only when it lies within 0.01 of the point of a cell in the area, so an end
    // between cells does not match.
    if (!hit && checkEnds && n >= 1) {
      for (const DrawPoint& end : {s->elementPoints[0], s->elementPoints[n - 1]}) {
        int c, r;
        PointToPageGridCell(end.x, end.y, &c, &r);
        if (c >= firstColumn && c <= lastColumn && r >= firstRow && r <= lastRow &&
            fabs(end.x - c * 5.0) < 0.01 && fabs(end.y - (kGridRows - 1 - r) * 5.0) < 0.01)
          hit = true;
      }
    }
    if (!hit) continue;
    // The line is redrawn while it is still the current record; the record itself is marked after
    // the walk.
    if (pen > 0) LineDraw(3);
    doomed.push_back(get_record_adress(DC_ADDRESS_CURRENT));
  }
  for (char* a : doomed) set_record_sign(0, a);
}

// Texts with the tested type bit are left out of blocks that are duplicated or saved; in the other
// modes they stay. The addresses are collected first, so the walk does not run over records it has
// just marked.
void DropGeneratedTexts() {
  const int mode = Blocks().mode;
  if (mode != kBlockDuplicate && mode != kBlockSave) return;
  std::vector<char*> doomed;
  rewind_record();
  for (int type = next_record(DC_REC_TEXT, 1); type; type = next_record(DC_REC_TEXT, 1))
    if (type == DC_REC_TEXT && (GetGrafikType() & 0x4000000)) doomed.push_back(get_record_adress(DC_ADDRESS_CURRENT));
  for (char* a : doomed) set_record_sign(0, a);
}

void DeleteBlockArea(int again) {
  BlockState& b = Blocks();
  PressedToolBar(b.runningCommand);
  const SystemStateBlock* system = SystemState();
  const bool ask = system && system->confirm_questions;
  // With confirmation switched off, or no system state, the area is deleted without a question.
  if (!ask || Ask(kMsgConfirmDelete, kButtonsYesNo) == kAnswerYes) {
    CutBlockArea(1, 1);
    ReleaseLogicalBlockBuffers();
  }
  EnabledToolBarAll();
  // The selection is released before the restart, so DeleteBlockCommand asks for a new area. That
  // command itself passes 0, so deleting a stored selection ends here instead of starting again.
  if (again) {
    ReleaseLogicalBlockBuffers();
    DeleteBlockCommand();
  }
  WindowRedraw();
}

// ---- The mode commands ----

namespace {

// Duplicate, move and save: a stretch selection is dropped first.
void DropStretchSelection() {
  BlockSelection& s = Blocks().selection;
  if (s.page > 0 && s.mode == kBlockStretch) {
    // Read before the release, which can change the selection. The window needs redrawing only if
    // the selection was on the visible page.
    const bool here = SelectionOnCurrentPage();
    ReleaseLogicalBlockBuffers();
    if (here) WindowRedraw();
  }
}

}  // namespace

void SaveBlockCommand() {
  Blocks().mode = kBlockSave;
  DropStretchSelection();
  // A selection on any page will do here, as for duplicating and moving, whereas deleting needs
  // one on the current page.
  if (Blocks().selection.page > 0) OpenBlockFile(1);
  else StartBlockAreaSelection(kBlockSave);
}

void DuplicateBlockCommand() {
  BlockState& b = Blocks();
  b.mode = kBlockDuplicate;
  b.runningCommand = 25007;
  DropStretchSelection();
  if (b.selection.page > 0) StartBlockInsertion(1);
  else StartBlockAreaSelection(kBlockDuplicate);
}

void MoveBlockCommand() {
  BlockState& b = Blocks();
  b.mode = kBlockMove;
  b.runningCommand = 25008;
  DropStretchSelection();
  if (b.selection.page > 0) StartBlockMove();
  else StartBlockAreaSelection(kBlockMove);
}

void StretchBlockCommand() {
  BlockState& b = Blocks();
  b.mode = kBlockStretch;
  b.runningCommand = 25006;
  // A selection made for another purpose is released, because only a capture in stretch mode takes
  // the drawing in the way a stretch needs.
  if (b.selection.page != 0 && b.selection.mode != 0 && b.selection.mode != kBlockStretch)
    ReleaseLogicalBlockBuffers();
  if (SelectionOnCurrentPage() || b.selection.page == kStretchSelectionPage) StartBlockStretch();
  else StartBlockAreaSelection(kBlockStretch);
}

void DeleteBlockCommand() {
  BlockState& b = Blocks();
  b.mode = kBlockDelete;
  b.runningCommand = 25009;
  if (SelectionOnCurrentPage()) DeleteBlockArea(0);
  else StartBlockAreaSelection(kBlockDelete);
}

void ReleaseBlockSelectionCommand() {
  ReleaseLogicalBlockBuffers();
  WindowRedraw();
}

// ---- The stretch ----

namespace {

bool WholeSheetSelection() {
  // lastColumn and lastRow are relative to the first cell, so 79 and 49 can only mean the full
  // sheet.
  const BlockSelection& s = Blocks().selection;
  return s.lastColumn == kGridColumns - 1 && s.lastRow == kGridRows - 1;
}

// Frees both sets of buffers and takes back the menu bits before any restart. A restart continues
// with the stored selection if there is still one, otherwise it asks for a new area. The full
// sheet is not restarted, since StartBlockStretch would only refuse it.
void EndStretch(bool restart) {
  FreeBlockWorkBuffers();
  FreePlacementBuffers();
  if (ApplDllVezMu* host = Host()) host->menu_state_bits &= ~(kMenuCommandRunning | kMenuStretchRunning);
  EnabledToolBarAll();
  if (restart && !WholeSheetSelection()) StretchBlockCommand();
  WindowRedraw();
}

}  // namespace

void StartBlockStretch() {
  BlockState& b = Blocks();
  const BlockSelection& s = b.selection;
  PressedToolBar(b.runningCommand);
  if (!(SelectionOnCurrentPage() || s.page == kStretchSelectionPage)) {
    EnabledToolBarAll();
    return;
  }
  // A selection covering the full sheet has no free column or row to move into.
  if (WholeSheetSelection() && SelectionOnCurrentPage()) {
    Ask(kMsgWholeSheet, kButtonsOkCancel);
    EnabledToolBarAll();
    return;
  }
  if (!TakeSelectionForPlacement()) {
    EnabledToolBarAll();
    return;
  }
  PrepareBlockPlacement(1);
  const DrawPoint base{0, 0};
  // The frame reaches half a cell, 2.5 units, beyond the outer cell points: a block in column 4
  // alone spans x 17.5 to 22.5.
  SetBlokkNyujtStruct(s.firstColumn * 5.0 - 2.5, (kGridRows - 1 - s.lastRowOnSheet) * 5.0 - 2.5,
                      s.lastColumnOnSheet * 5.0 + 2.5, (kGridRows - 1 - s.firstRow) * 5.0 + 2.5, &base);
  StartStretchPositioning();
}

void StartStretchPositioning() {
  BlockState& b = Blocks();
  const BlockSelection& s = b.selection;
  ProcessClear();
  // The band starts from the bottom left cell, the one StretchTargetCell measures from, so the
  // origin is set before the input begins.
  if (DrawingSettingsBlock* settings = HostSettings())
    PageGridCellToPoint(s.firstColumn, s.lastRowOnSheet, &settings->rubberOrigin.x, &settings->rubberOrigin.y);
  StartGridPointInput(StretchRubber, kFirstCornerPrompt, Resources(), 0, 1);
  ProcessItem(StretchStep, nullptr, 0, nullptr, 0);
  PressedToolBar(b.runningCommand);
  if (ApplDllVezMu* host = Host()) host->menu_state_bits |= kMenuStretchRunning;
  CommandProcessing();
}

// Turns a free point into a target on one axis, the one with the larger displacement; equal
// displacements count as vertical. From the reference cell, 3 columns and -2 rows become 3 columns
// in the same row. The band and the final step both use it, so the result matches the frame shown.
void StretchTargetCell(double x, double y, int* column, int* row, int* moved) {
  const BlockState& b = Blocks();
  const BlockSelection& s = b.selection;
  int c, r;
  PlacementTargetCell(x, y, &c, &r);
  const int dc = c - s.firstColumn, dr = r - s.lastRowOnSheet;
  const bool horizontal = abs(dc) > abs(dr);
  if (horizontal) r = s.lastRowOnSheet;
  else c = s.firstColumn;
  *moved = 0;
  // The reference is the bottom left cell, so this means the block sits in the sheet's top left
  // corner. It is pushed one column right or one row down: along the chosen axis if there is room,
  // otherwise along the other. With no room either way it stays, though moved is still 1.
  if (c == 0 && r == b.lastRow) {
    *moved = 1;
    const bool right = b.lastColumn < kGridColumns - 1, down = b.lastRow < kGridRows - 1;
    if (horizontal ? right : !down && right) c = 1;
    else if (down) ++r;
  }
  *column = c;
  *row = r;
}

void StretchRubber(int flags) {
  DrawPoint p{};
  if (!PasteRubberPoint(flags, "030.003", &p)) return;
  int c, r, moved;
  StretchTargetCell(p.x, p.y, &c, &r, &moved);
  double x, y;
  PageGridCellToPoint(c, r, &x, &y);
  DrawBlockTargetFrame(x, y);
  const BlockSelection& s = Blocks().selection;
  // Cell steps become drawing units, so 3 columns show as 15.00; the sign is dropped by the text
  // routine.
  ShowDistanceText((c - s.firstColumn) * 5.0, (r - s.lastRowOnSheet) * 5.0);
}

void StretchStep() {
  DrawPoint p{};
  const int input = GetPoint(&p);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  if (input != DC_INPUT_POINT) {
    // A cancelled input never reaches EndStretch, so the buffers are freed here.
    FreeBlockWorkBuffers();
    FreePlacementBuffers();
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(Blocks().runningCommand);
  int c, r, moved;
  StretchTargetCell(p.x, p.y, &c, &r, &moved);
  ApplyBlockStretch(c, r);
}

// The bounds are clamped to the sheet, so parts outside it do not count as occupied.
int BlockStretchAreaOccupied(int left, int top, int right, int bottom, int direction) {
  const uint32_t bit = direction == kStretchHorizontal ? 2u : 1u;
  for (int r = std::max(0, top); r <= std::min(bottom, kGridRows - 1); ++r)
    for (int c = std::max(0, left); c <= std::min(right, kGridColumns - 1); ++c) {
      if (IsCellBlockedForArea(c, r) || (HaloOf(c, r) & kHaloConnectPoint)) return 1;
      const uint32_t k = KiegOf(c, r);
      // Wires along the stretch may stay, as they run on through the area. For a horizontal
      // stretch a Kieg word of 2 or 3 passes, while 1, a run down only, blocks.
      if (k && !(k & bit)) return 1;
    }
  return 0;
}

// Puts just the given span into otherwise empty block planes and draws from those, so the
// sheet-wide drawing routines touch nothing else. It overwrites the block planes, so their content
// must not be needed afterwards. ApplyBlockStretch uses mask 0 to take the old picture off and 1
// to draw the new one.
void RedrawStretchArea(int mask, int left, int top, int right, int bottom) {
  BlockState& b = Blocks();
  if (!b.blockPlanes.present() || !sheet::Planes().usable()) return;
  ClearBlockPlanes();
  const LogicalGridPlanes& g = sheet::Planes();
  const uint32_t* from[5] = {g.halo, g.leir, g.wire, g.kieg, g.term};
  for (int r = std::max(0, top); r <= std::min(kGridRows - 1, bottom); ++r)
    for (int c = std::max(0, left); c <= std::min(kGridColumns - 1, right); ++c) {
      const int i = sheet::CellIndex(c, r);
      for (int p = 0; p < 5; ++p) b.blockPlanes.plane[p][i] = from[p][i];
    }
  PlanesOn on(b.blockPlanes);
  set_draw_maszk(mask);
  DrawPlaceAreaBorders(3, 0);
  BlockPreview() = BlockPreviewHook{1, BlockSymbolDrawCallback};
  DrawAllCellSymbols(3);
  // The preview hook must be off again before ordinary symbol drawing follows.
  BlockPreview().running = 0;
  DrawSheetWires(3);
  set_draw_maszk(1);
}

void ApplyBlockStretch(int column, int row) {
  BlockState& b = Blocks();
  const BlockSelection s = b.selection;
  // The target equals the present position, so nothing is changed and the command starts again.
  if (column == s.firstColumn && row == s.lastRowOnSheet) {
    EndStretch(true);
    return;
  }
  // StretchTargetCell changes one axis only, so an unchanged row means a horizontal stretch.
  const int direction = row == s.lastRowOnSheet ? kStretchHorizontal : kStretchVertical;
  const int dc = column - s.firstColumn, dr = row - s.lastRowOnSheet;
  const int newLeft = s.firstColumn + dc, newRight = s.lastColumnOnSheet + dc;
  const int newTop = s.firstRow + dr, newBottom = s.lastRowOnSheet + dr;
  // The stretched area must be free once the selected cells are taken off.
  SavePagePlanes();
  for (int r = s.firstRow; r <= s.lastRowOnSheet; ++r)
    for (int c = s.firstColumn; c <= s.lastColumnOnSheet; ++c) {
      const int i = sheet::CellIndex(c, r);
      LogicalGridPlanes& g = sheet::Planes();
      // This clears cells of the live page, so RestorePagePlanes must run before any way out of
      // the method.
      g.halo[i] &= ~0x7F0001u;
      g.leir[i] = g.kieg[i] = g.wire[i] = g.term[i] = 0;
    }
  // The range covers the new position and whatever lies between it and the old one. Columns 10 to
  // 14 moved right by 3 check 10 to 17, moved left by 3 check 7 to 10; the old cells in it are
  // already empty.
  const int checkTop = std::min(newTop, s.lastRowOnSheet), checkBottom = std::max(newBottom, s.firstRow);
  const int checkLeft = std::min(newLeft, s.firstColumn);
  const int checkRight = newRight < s.lastColumnOnSheet ? s.firstColumn : newRight;
  const int occupied = BlockStretchAreaOccupied(checkLeft, checkTop, checkRight, checkBottom, direction);
  RestorePagePlanes();
  if (occupied) {
    if (MessagesOn()) {
      // Cancel ends the command. Any other answer, or the beep when messages are off, lets the
      // user choose another target for the same selection.
      if (Ask(kMsgAreaOccupied, kButtonsOkCancel) == kAnswerCancel) {
        EndStretch(false);
        return;
      }
    } else {
      MessageBeep(0);
    }
    EndStretch(true);
    return;
  }
  // Runs along the stretch are left out because StretchAreaCells continues them through the gap.
  RedrawAreaBorderWires(0, 3, s.firstColumn, s.firstRow, s.lastColumnOnSheet, s.lastRowOnSheet, direction);
  const int spanLeft = std::min(newLeft, s.firstColumn), spanRight = std::max(newRight, s.lastColumnOnSheet);
  const int spanTop = std::min(newTop, s.firstRow), spanBottom = std::max(newBottom, s.lastRowOnSheet);
  // The old picture has to be removed while the planes still hold the old cells; the matching draw
  // follows once places and references are updated.
  RedrawStretchArea(0, spanLeft, spanTop, spanRight, spanBottom);
  StretchAreaCells(direction, newLeft, newBottom, newRight, newTop, s.firstColumn, s.firstRow, s.lastColumnOnSheet,
                   s.lastRowOnSheet);
  // Places come after the move, because the cells brought their former place numbers along.
  AssignBlockPlaces(newLeft, newBottom, newRight, newTop);
  UpdateAreaCrossReferences(newLeft, newBottom, newRight, newTop);
  UpdateMovedCellReferences(newLeft, newBottom, newRight, newTop);
  RedrawStretchArea(1, spanLeft, spanTop, spanRight, spanBottom);
  // The old area's drawing follows its cells.
  const double widen = 1.5 * ConnectionSize();
  const DrawPoint corners[2] = {
      {s.firstColumn * 5.0 - widen, (kGridRows - 1 - s.lastRowOnSheet) * 5.0 - widen},
      {s.lastColumnOnSheet * 5.0 + widen, (kGridRows - 1 - s.firstRow) * 5.0 + widen}};
  DrawingDataAdress(1);
  // The records are taken up before the originals are deleted and then pasted with the shift. Rows
  // grow downwards and y upwards, so 2 rows down give y = -10.
  if (MadePaste(corners, 16, DC_WALK_ALL) > 0) {
    DeleteSheetRecordsInRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    const double x = dc * 5.0, y = -dr * 5.0, zero = 0;
    SetTranszform(0, &x, &y, &zero);
    PastePlaceDraw(1, 6, 1);
    SetTranszform(0, &zero, &zero, &zero);
  }
  // The stored bounds no longer fit the moved cells, so the restart below begins with a new area.
  ReleaseLogicalBlockBuffers();
  sheet::MarkLogicalPageChanged();
  EndStretch(true);
}

}  // namespace schemora
