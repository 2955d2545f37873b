/*
 * Lets the user draw the outline and the mounting points of the current arrangement record and
 * store the view window in it. RunArrangementTool ends the running command and calls a start
 * function, which remembers the owner and, for the drawing tools, queues step functions with the
 * drawing library. A step reads its input with GetPoint, passes it to a function that works on its
 * arguments alone, such as EditMountingPoint, and reports a change through MarkArrangementChanged.
 * The polygon gathers its points in the host's input buffer and writes the record only at the end.
 */
#include "arrangement/arrangement_tools.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"

namespace datora {

namespace {

constexpr int kPolygonCommand = 20121, kRectangleCommand = 20211, kMountingCommand = 20119, kViewCommand = 20212;
constexpr int kFirstPointPrompt = 315, kNextPointPrompt = 316;
constexpr int kFirstCornerPrompt = 123, kSecondCornerPrompt = 122, kMountingPrompt = 130;
constexpr int kUnknownInputMessage = 114;   // of the host's resources
constexpr int kMountingFullMessage = 208;
constexpr float kMountingReach = 5.0f;
constexpr int kBackCode = 101, kRestartCode = 105, kRestartCode2 = 106;

// Null when there is no host or it has no settings block, so callers test the result before using
// it.
DrawingSettingsBlock* Settings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// The queued steps and rubber functions receive no owner, so the start functions leave a copy
// here. The next tool started overwrites it.
ArrangementToolOwner& Owner() {
  static ArrangementToolOwner owner;
  return owner;
}

// The comparison is exact, without a tolerance: a click closes or ends the outline only if it
// yields the very same coordinates as the earlier point.
bool Same(const DrawPoint& a, const DrawPoint& b) { return a.x == b.x && a.y == b.y; }

// Every change of the record: the editor saves it, the host knows its drawing changed.
void MarkArrangementChanged() {
  if (Owner().recordChanged) Owner().recordChanged();
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
}

void Redraw() {
  if (Owner().window) InvalidateRect(Owner().window, nullptr, TRUE);
}

// Declared ahead because the step functions queue their own tool again, while the definitions
// follow further down.
void StartPolygon();
void StartMounting();

// ---- Outline polygon ----

// The outline so far with the segment to the pointer, and the distance from the last fixed point.
void PolygonRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("090.001");
    return;
  }
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  // Erasing has to repeat the figure that was drawn, so the pointer position of the last drawing
  // call is kept here; an erasing call does not ask for a new one.
  static DrawPoint lastRubber = {0, 0};
  const DataSystemStateRecord& state = common::DataSystemState();
  DrawPoint rubber = lastRubber;
  if (flags & DC_RUBBER_DRAW) {
    rubber_no(0);
    GetRubPoint(&rubber);
    lastRubber = rubber;
  }
  s->currentLineStyle = state.frameLine;
  const int n = LineFromPufferToLine();
  if (n < 1) return;
  s->elementLineStyle = state.frameLine;
  // The pointer becomes a temporary last point of the element, not of the input buffer: with three
  // fixed points it goes to index 3 and the count becomes 4. If the element is full, the outline
  // is drawn without it.
  if (n < DC_MAX_LINE_POINTS) {
    s->elementPoints[n] = rubber;
    s->elementPointCount = n + 1;
  }
  SetBrush(&state.arrangementBrush);
  set_draw_maszk(flags & DC_RUBBER_DRAW ? 2 : 0);
  FillLineDraw(1);
  LineDraw(1);
  // The mask is shared drawing state, so it goes back to 1 before anything else draws.
  set_draw_maszk(1);
  if (flags & DC_RUBBER_DRAW) SetPointDeltaRubberToolText(&s->inputPoints[n - 1], &rubber);
}

void FinishPolygon() {
  DrawingSettingsBlock* s = Settings();
  // This also sets the input count to 0, so the finished points do not run into the next polygon.
  if (s) EndOutlineInput(common::CurrentArrangement(), s->inputPoints, s->inputPointCount);
  Redraw();
  MarkArrangementChanged();
  ProcessClear();
  EnabledToolBarAll();
}

// Handles one input of the polygon tool. The queue is cleared first, so the tool goes on only
// where the end of the function is reached and StartPolygon queues the step again. A refused
// finish beeps and keeps the points; an abort has already emptied the input buffer and leaves the
// record's outline as it was.
void PolygonStep() {
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  set_draw_maszk(1);
  ProcessClear();
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  switch (OutlinePolygonInput(code, s->inputPoints, s->inputPointCount)) {
    case PolygonInput::kEnd: FinishPolygon(); return;
    case PolygonInput::kRefused:
      MessageBeep(0);
      break;
    case PolygonInput::kAbort:
      MessageLine(kUnknownInputMessage, nullptr);
      EnabledToolBarAll();
      return;
    case PolygonInput::kGoOn:
      if (code == kBackCode && s->inputPointCount > 0) {
        // The distance text and the relative origin go on from the point now last.
        s->rubberOrigin = s->inputPoints[s->inputPointCount - 1];
        s->currentPoint = s->inputPoints[s->inputPointCount - 1];
      }
      break;
  }
  StartPolygon();
}

// ---- Rectangle ----

void RectangleRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.018");
    return;
  }
  RubberRectangle(flags);
}

void RectangleStep() {
  DrawPoint second = {0, 0};
  const int code = GetPoint(&second);
  ProcessClear();
  DrawingSettingsBlock* s = Settings();
  // The first corner was taken by the Point item queued earlier and is the entry before the last
  // in the input buffer, hence the need for two entries. Any other input ends the tool with no
  // rectangle set.
  if (code == DC_INPUT_POINT && s && s->inputPointCount >= 2) {
    const DrawPoint first = s->inputPoints[s->inputPointCount - 2];
    SetOutlineRectangle(common::CurrentArrangement(), first.x, first.y, second.x, second.y);
    Redraw();
    MarkArrangementChanged();
  }
  EnabledToolBarAll();
}

// ---- Mounting points ----

void FollowCursor(int flags) {
  if (flags & DC_RUBBER_DRAW) rubber_no(0);
}

// Mask 1 draws the symbol and mask 0 takes it off again, which spares redrawing the whole window
// for one point.
void DrawMountingPoint(float x, float y, int mask) {
  const DrawPoint at = {x, y};
  set_draw_maszk(mask);
  SetSymbol(&common::DataSystemState().arrangementSymbol, &at, 1.0);
  SymDraw(1);
  set_draw_maszk(1);
}

void MountingStep() {
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  ProcessClear();
  if (code != DC_INPUT_POINT) {
    EnabledToolBarAll();
    return;
  }
  SetTranszform(0, nullptr, nullptr, nullptr);
  ArrangementRecord& r = common::CurrentArrangement();
  int removed = -1;
  const float x = static_cast<float>(at.x), y = static_cast<float>(at.y);
  // Removal moves the later points down one place, so afterwards the index in `removed` no longer
  // leads to the removed point in r. The copy still has its coordinates for erasing the symbol.
  const ArrangementRecord before = r;
  switch (EditMountingPoint(r, x, y, &removed)) {
    case MountingEdit::kRemoved:
      DrawMountingPoint(before.symbolX[removed], before.symbolY[removed], 0);
      MarkArrangementChanged();
      break;
    case MountingEdit::kAdded:
      DrawMountingPoint(x, y, 1);
      MarkArrangementChanged();
      break;
    case MountingEdit::kFull:
      StrovanBoxQuestion(Owner().window, Resources(), kMountingFullMessage, "", 16, 0);
      break;
  }
  // The tool goes on until the user escapes from its point input.
  StartMounting();
}

}  // namespace

// Judges one input after it was read; for a point, `count` already includes the new one. Ending
// leaves the points in place for EndOutlineInput, while a restart or an abort empties the buffer
// by setting the count to 0.
PolygonInput OutlinePolygonInput(int code, DrawPoint* points, int32_t& count) {
  if (count < 0) count = 0;
  if (count > kMostOutlinePoints) count = kMostOutlinePoints;
  switch (code) {
    case DC_INPUT_POINT: {
      if (count >= kMostOutlinePoints) return PolygonInput::kEnd;
      // The same point given twice in a row, as by a double click, ends the outline.
      if (count > 1 && Same(points[count - 1], points[count - 2])) return PolygonInput::kEnd;
      // Five points before the closing click: a smaller closed figure goes on as a polygon point.
      if (count > 5 && Same(points[count - 1], points[0])) return PolygonInput::kEnd;
      return PolygonInput::kGoOn;
    }
    case DC_INPUT_FINISH: return count > 2 ? PolygonInput::kEnd : PolygonInput::kRefused;
    case kBackCode:
      if (count > 0) --count;
      return PolygonInput::kGoOn;
    case kRestartCode:
    case kRestartCode2: count = 0; return PolygonInput::kGoOn;
    default: count = 0; return PolygonInput::kAbort;
  }
}

// Copies the input into the record and closes it by repeating the first point: A, B, C is stored
// as A, B, C, A with a count of 4. Fewer than three points, an already closed figure or a full
// buffer are stored without an added point. The input count is 0 afterwards.
void EndOutlineInput(ArrangementRecord& record, DrawPoint* points, int32_t& count) {
  record.outlineCount = 0;
  int n = count < 0 ? 0 : count > kMostOutlinePoints ? kMostOutlinePoints : count;
  if (n >= 3 && n <= kMostOutlinePoints - 1 && !Same(points[0], points[n - 1])) points[n++] = points[0];
  for (int i = 0; i < n; ++i) record.outline[i] = {points[i].x, points[i].y};
  record.outlineCount = static_cast<int16_t>(n);
  count = 0;
}

void SetOutlineRectangle(ArrangementRecord& record, double x1, double y1, double x2, double y2) {
  // The fifth point repeats the first, so the outline is closed like a finished polygon. The two
  // given points may be any pair of opposite corners.
  const ArrangementPoint corners[5] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
  memcpy(record.outline, corners, sizeof corners);
  record.outlineCount = 5;
}

// One click both adds and removes: a point within reach is removed, otherwise a new one is added.
// The search comes before the check for a full table, so points can still be removed when no more
// fit. `removed` is written only on removal.
MountingEdit EditMountingPoint(ArrangementRecord& record, float x, float y, int* removed) {
  int count = record.symbolCount < 0 ? 0 : record.symbolCount > kMostMountingPoints ? kMostMountingPoints : record.symbolCount;
  for (int i = 0; i < count; ++i) {
    const float px = record.symbolX[i], py = record.symbolY[i];
    // The reach is a square of 5 to each side, edges included, and the first match in table order
    // wins, not the nearest. With points at x 10 and 18 on one height, a click at 14 removes the
    // one at 10.
    if (x - kMountingReach <= px && px <= x + kMountingReach && y - kMountingReach <= py && py <= y + kMountingReach) {
      for (int j = i; j + 1 < count; ++j) {
        record.symbolX[j] = record.symbolX[j + 1];
        record.symbolY[j] = record.symbolY[j + 1];
      }
      // The slot left over at the end is zeroed: removing index 1 of three points moves index 2 to
      // 1, clears index 2 and leaves a count of 2.
      record.symbolX[count - 1] = record.symbolY[count - 1] = 0;
      record.symbolCount = static_cast<int16_t>(count - 1);
      if (removed) *removed = i;
      return MountingEdit::kRemoved;
    }
  }
  if (count >= kMostMountingPoints) return MountingEdit::kFull;
  record.symbolX[count] = x;
  record.symbolY[count] = y;
  record.symbolCount = static_cast<int16_t>(count + 1);
  return MountingEdit::kAdded;
}

// The record pairs the limits by axis, not by corner: (10, 20) and (110, 220) are stored as 10,
// 110, 20, 220.
void StoreViewWindow(ArrangementRecord& record, const DrawPoint& lowest, const DrawPoint& highest) {
  record.extents[0] = static_cast<float>(lowest.x);
  record.extents[1] = static_cast<float>(highest.x);
  record.extents[2] = static_cast<float>(lowest.y);
  record.extents[3] = static_cast<float>(highest.y);
}

// Points already in the input buffer are continued; RunArrangementTool empties it beforehand to
// begin a new outline.
void StartOutlinePolygonTool(const ArrangementToolOwner& owner) {
  if (owner.kind != 4) return;
  Owner() = owner;
  StartPolygon();
}

namespace {
void StartPolygon() {
  DrawingSettingsBlock* s = Settings();
  // Without a fixed point there is nothing to draw a segment from, so the first step is queued
  // without the rubber function and with its own prompt.
  const bool empty = !s || s->inputPointCount <= 0;
  ProcessClear();
  PressedToolBar(kPolygonCommand);
  if (empty)
    ProcessItem(PolygonStep, nullptr, kFirstPointPrompt, Resources(), 0);
  else
    ProcessItem(PolygonStep, PolygonRubber, kNextPointPrompt, Resources(), 0);
  CommandProcessing();
}
}  // namespace

void StartOutlineRectangleTool(const ArrangementToolOwner& owner) {
  if (owner.kind != 4) return;
  Owner() = owner;
  DrawingSettingsBlock* s = Settings();
  ArrangementRecord& r = common::CurrentArrangement();
  if (s) r.outline[0] = {s->rubberOrigin.x, s->rubberOrigin.y};
  SetBrush(&common::DataSystemState().arrangementBrush);
  ProcessClear();
  ProcessItem(Point, nullptr, kFirstCornerPrompt, Resources(), 0);
  // This item stands between the two corner inputs, so an escape at the first corner is dealt with
  // before the second is asked for.
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  ProcessItem(RectangleStep, RectangleRubber, kSecondCornerPrompt, Resources(), 0);
  PressedToolBar(kRectangleCommand);
  CommandProcessing();
}

void StartMountingPointTool(const ArrangementToolOwner& owner) {
  if (owner.kind != 4) return;
  Owner() = owner;
  StartMounting();
}

namespace {
void StartMounting() {
  ProcessClear();
  ProcessItem(MountingStep, FollowCursor, kMountingPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  PressedToolBar(kMountingCommand);
  CommandProcessing();
}
}  // namespace

// Needs no point input: the view window of the moment is stored at once, and no step is queued.
void StoreArrangementView(const ArrangementToolOwner& owner) {
  DrawingSettingsBlock* s = Settings();
  if ((owner.kind != 4 && owner.kind != 5) || !s) return;
  Owner() = owner;
  StoreViewWindow(common::CurrentArrangement(), s->viewWindowMin, s->viewWindowMax);
  MarkArrangementChanged();
  EnabledToolBarAll();
}

// Kind 4 has all four tools, kind 5 only the view command, and other kinds none.
bool IsArrangementTool(int id, int kind) {
  if (id == kPolygonCommand || id == kRectangleCommand || id == kMountingCommand) return kind == 4;
  return id == kViewCommand && (kind == 4 || kind == 5);
}

bool RunArrangementTool(int id, const ArrangementToolOwner& owner) {
  // Checked before anything is cleared, so a command that is not a tool of this kind leaves a
  // running command alone and the caller can handle the id elsewhere.
  if (!IsArrangementTool(id, owner.kind)) return false;
  DesignationWindowClear(0);
  DestroyRunningCommand();
  if (id == kPolygonCommand) {
    // A new outline starts from an empty point-input buffer.
    if (DrawingSettingsBlock* s = Settings()) s->inputPointCount = 0;
    StartOutlinePolygonTool(owner);
  } else if (id == kRectangleCommand) {
    StartOutlineRectangleTool(owner);
  } else if (id == kMountingCommand) {
    StartMountingPointTool(owner);
  } else {
    StoreArrangementView(owner);
  }
  return true;
}

}  // namespace datora
