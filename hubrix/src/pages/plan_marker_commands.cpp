// The plan-marker commands 31724 to 31736 that the drawing modules hand over: marking an area of
// the current sheet with the current marker (rectangle, polygon, the two rounded rectangles, a
// text), deleting marks by pick, by area or for the page, and the two host hooks that describe and
// delete marker records. Each runs on the host's command chain; after every change the page upkeep
// orders the sheet, keeps its mark word and context line and tells the module through the callback.
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <commctrl.h>
#include <drawcore.h>
#include <hubrix/launcher.h>
#include <hubrix/messages.h>
#include <hubrix/page_services.h>
#include <windows.h>

#include "common/pages/marker_codes.h"
#include "core/core.h"
#include "menus/menu_items.h"
#include "page_marker_order.h"
#include "plan_marker_commands.h"
#include "plan_marker_shapes.h"
#include "plan_markers.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"

namespace hubrix {
namespace {

// Shown through SetPrompt with ours set to false, whenever a command of this file ends or is
// broken off.
constexpr int kHostEndPrompt = 114;
// On the point that reaches this count, PolygonStep writes the polygon without waiting for the
// user to close it.
constexpr int kMaxPolygonPoints = 255;
// ApplyMarkerDrawing sets the host's bits to 6 (4 + 2) with an outline and to 4 without one, so
// testing this bit reads the switch back, including a change made while marking.
constexpr uint8_t kOutlineDrawBit = 0x2;

// The steps of a command chain take no arguments, so what one step or restart must hand to the
// next is kept here.
struct MarkerCommandState {
  // True makes the records of any marker count for deleting; false only those of the current
  // marker.
  bool allMarkers = false;
  // Lets records through that MarkerOfGraphicType reports as earlier; without it
  // IsCurrentMarkerRecord refuses them.
  bool widened = false;
  // Set when the radius box was left for a distance measurement and handed to the box when it next
  // opens; the box's other results clear it.
  bool measuredRadius = false;
  // The button StartTwoPointRounded presses again after each mark: 31727 for a radius picked in
  // the drawing, 31728 for one from the box.
  int toolId = 31728;
  double radius = 0;
  // The host's drawing state while a marking command runs.
  bool saved = false;
  // This and the next three fields mean something only while saved is true.
  LineStyleData line{};
  FillStyleData fill{};
  uint8_t drawBits = 0;
  uint8_t pointMode = 0;
  // Kept by the text command itself; the saved flag does not cover it.
  TextStyleData text{};
};

MarkerCommandState& State() {
  static MarkerCommandState state;
  return state;
}

int Marker() { return CurrentMarker(); }
bool HasMarker() { return Marker() >= 0 && Marker() < kMarkerCount; }
// Falls back to record 0 so that the index stays in range without a current marker. Callers that
// write or draw check HasMarker first, or they would work on record 0.
PlanMarkerRecord& MarkerRecord() { return OpenMarkerSet().records[HasMarker() ? Marker() : 0]; }

// The high bit of GetKeyState tells that the key is down; the low toggle bit must not count.
bool KeysHeld() {
  return (GetKeyState(VK_SHIFT) & 0x8000) || (GetKeyState(VK_CONTROL) & 0x8000) || (GetKeyState(VK_SPACE) & 0x8000);
}
// At a command's start the widened flag follows the keys; at later steps a held key sets it.
void StartWidened() { State().widened = KeysHeld(); }
// Never clears the flag: once a key was held, it stays set through the restarts of the command
// until StartWidened or SetMarkerDeleteMode sets it anew.
void UpdateWidened() { State().widened = State().widened || KeysHeld(); }

int MarkerLayer() {
  ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->markerLayer : 0;
}

// Pages count from 1 and the mark words from 0, so page 1 reads page_marks[0] and page 2048 reads
// page_marks[2047]. A page outside that range gives 0.
int CurrentPageMask() {
  const Ond& ond = TheOnd();
  const int page = ond.plan_state ? ond.plan_state->current_page : 0;
  return page >= 1 && page <= 2048 ? ond.page_marks[page - 1] : 0;
}

void SetPrompt(int id, bool ours) { MessageLine(id, ours ? Resources() : nullptr); }

bool SameBrush(const FillStyleData& a, const BrushStyleData& b) {
  return a.brush.BrushStyle == b.BrushStyle && a.brush.BrushColor == b.BrushColor && a.brush.BrushType == b.BrushType;
}
// Compares raw bytes, so a difference in padding would also count as a change; that costs no more
// than copying the line again.
bool SameLine(const LineStyleData& a, const LineStyleData& b) { return memcmp(&a, &b, sizeof a) == 0; }

// --- The drawing state of a marking command ------------------------------------------------------

void SaveDrawingState() {
  // Must run before ApplyMarkerDrawing, which overwrites these same settings. A second call before
  // PutBackDrawingState would save the marker's attributes as if they were the user's.
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s) return;
  MarkerCommandState& st = State();
  st.line = s->currentLineStyle;
  st.fill = s->currentFillStyle;
  st.drawBits = s->drawBits;
  st.pointMode = s->pointMode;
  st.saved = true;
}

void PutBackDrawingState() {
  DrawingSettingsBlock* s = DrawingSettings();
  MarkerCommandState& st = State();
  // The saved flag lets the state come back only once, so paths that already went through
  // TakeOverMarkerAttributes may call this again without effect.
  if (!s || !st.saved) return;
  s->currentLineStyle = st.line;
  s->currentFillStyle = st.fill;
  s->drawBits = st.drawBits;
  s->pointMode = st.pointMode;
  st.saved = false;
}

// The host's line and fill become the marker's; the outline switch shows as drawing bit 1.
void ApplyMarkerDrawing() {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || !HasMarker()) return;
  const PlanMarkerRecord& m = MarkerRecord();
  s->drawBits = (m.OutLine & 1) ? 6 : 4;
  ProcessParam((m.OutLine & 1) ? 3 : 2);
  if (ApplDllVezMu* host = Host()) host->menu_state_bits |= 0x1 | 0x4 | 0x800;
  s->currentLineStyle = m.Line;
  s->currentFillStyle.brush = m.Brush;
  s->currentFillStyle.pie = m.BrushPie;
}

// What the user changed while marking goes into the marker: the outline switch, the line (with
// the outline on) and the fill; then the saved drawing state comes back.
void TakeOverMarkerAttributes() {
  // Has to run before the mark is written, since WriteMarkedArea takes the line and fill from the
  // marker record and not from the host's current settings.
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || !HasMarker()) return;
  PlanMarkerRecord& m = MarkerRecord();
  if (s->drawBits & kOutlineDrawBit)
    m.OutLine |= 1;
  else
    m.OutLine &= ~1;
  if ((m.OutLine & 1) && !SameLine(s->currentLineStyle, m.Line)) m.Line = s->currentLineStyle;
  if (!SameBrush(s->currentFillStyle, m.Brush)) {
    m.Brush = s->currentFillStyle.brush;
    m.BrushPie = s->currentFillStyle.pie;
  }
  // Comes last because the lines above still read the current settings that this overwrites.
  PutBackDrawingState();
}

// The way out of the rectangle and rounded commands when no point was given. Attributes changed
// meanwhile do not reach the marker, as TakeOverMarkerAttributes is not called.
void RestoreMarkerDrawingSettings() {
  PutBackDrawingState();
  ProcessClear();
  SetPrompt(kHostEndPrompt, false);
}

void EmptyPointBuffer() {
  // Only the count is reset; the old coordinates stay in the array until new points overwrite
  // them.
  if (DrawingSettingsBlock* s = DrawingSettings()) s->inputPointCount = 0;
}

// --- Writing a mark ------------------------------------------------------------------------------

// After a mark was written: the page upkeep, the module told, the toolbar and the view refreshed.
void AfterMarking() {
  // Both results are taken before the module is told, and the toolbar's mask is read only after
  // this upkeep.
  const int ordered = Order_Markered_Elems();
  const int refreshed = RefreshContextListOnePage();
  // Packs two answers into one number: ordered gives 2, refreshed gives 1, both give 3 and neither
  // gives 0.
  ReportMarkerResult(2 * (ordered ? 1 : 0) + (refreshed ? 1 : 0));
  all_command_arrow_clear();
  SetWriteGrafikType(0);
  ApplPageToolSet(-3, 0, 0);
  const Ond& ond = TheOnd();
  if (ond.plan_state && ond.plan_state->current_page > 0) MarkeredDisabledSTROVANToolBar(1, CurrentPageMask());
  WindowRedraw();
}

// The element buffer's closed polyline becomes the mark of the current marker: its outline (when
// the marker has one), the background fill and the marker fill.
void WriteMarkedArea(bool fromPointBuffer) {
  // The last part of each area command. Rectangle and rounded shapes are already built in the
  // element buffer when it is called; a polygon still lies in the point buffer.
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s || !HasMarker()) return;
  const int k = Marker();
  const PlanMarkerRecord& m = MarkerRecord();
  DrawingDataAdress(1);
  set_draw_maszk(1);
  CommandTypeChange();
  if (fromPointBuffer) LineFromPufferToLine();
  const int layer = MarkerLayer();
  // Up to three records make one mark. Each gets its own graphic type and the marker layer set
  // just before its record_write, because those codes are how the records are later recognized as
  // this marker's.
  if (m.OutLine & 1) {
    s->elementLineStyle = m.Line;
    SetWriteGrafikType(MarkerOutlineCode(k));
    SetWriteLayer(layer);
    record_write(DC_REC_LINE);
    LineDraw(3);
  }
  // Brush style 3 is also what MarkeredDeleteAreaSelect looks for when it leaves background fills
  // out of its preview.
  const FillStyleData background{{3, 0, 0}, 0};
  SetBrush(&background);
  SetWriteGrafikType(MarkerBackgroundCode(k));
  SetWriteLayer(layer);
  record_write(DC_REC_FILLED);
  FillLineDraw(3);
  const FillStyleData fill{m.Brush, m.BrushPie};
  SetBrush(&fill);
  SetWriteGrafikType(MarkerFillCode(k));
  SetWriteLayer(layer);
  record_write(DC_REC_FILLED);
  FillLineDraw(3);
  // StartMarking does not empty the buffer itself; without this the next mark's FirstPoint would
  // still be the corner of this one.
  EmptyPointBuffer();
  AfterMarking();
}

// --- Rubbers ------------------------------------------------------------------------------------

std::string UnitText() {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_size) return "";
  // The length is bounded by the array, so a unit text that fills it without a terminator is not
  // read past its end.
  return std::string(host->drawing_size->unitText, strnlen(host->drawing_size->unitText, sizeof host->drawing_size->unitText));
}

// True means the call is to draw or erase. For other flags the rubber's code goes to GumiModHiba
// and the rubber must return without drawing.
bool RubberMode(int flags, const char* code) {
  if (flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE)) return true;
  GumiModHiba(code);
  return false;
}

void DrawShapePreview(int flags) {
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s) return;
  // Mask 2 draws the preview and 0 erases it. It goes back to 1 afterwards, the value the marks
  // are written with.
  set_draw_maszk(flags & DC_RUBBER_DRAW ? 2 : 0);
  // Asks the live drawing bits and not the marker record, so an outline switched during marking
  // shows in the preview at once.
  if (s->drawBits & kOutlineDrawBit) LineDraw(1);
  FillLineDraw(1);
  set_draw_maszk(1);
}

}  // namespace

// The label of the rounded-rectangle rubbers: the deltas and, with a radius, "R=".
std::string RoundedRubberLabel(double dx, double dy, double radius) {
  // With dx 12.5, dy 8 and unit "m" the text is "dX=12.50m" and "dY=8.00m" on two lines; a radius
  // of 2 adds a third, "R=2.00m". A radius of 0 adds none.
  const std::string unit = UnitText();
  char text[160];
  snprintf(text, sizeof text, "dX=%.2f%s\ndY=%.2f%s", dx, unit.c_str(), dy, unit.c_str());
  std::string label = text;
  if (radius > 0) {
    snprintf(text, sizeof text, "\nR=%.2f%s", radius, unit.c_str());
    label += text;
  }
  return label;
}

namespace {

// Gives the origin when no point is in the buffer, so callers need no check of their own.
DrawPoint FirstPoint() {
  const DrawingSettingsBlock* s = DrawingSettings();
  return s && s->inputPointCount > 0 ? s->inputPoints[0] : DrawPoint{0, 0};
}

void CircleRubber(int flags) {
  if (!RubberMode(flags, "Marker.002")) return;
  DrawPoint b{0, 0};
  GetRubPoint(&b);
  const double r = BuildMarkerCircleShape(FirstPoint(), b);
  DrawShapePreview(flags);
  char label[96];
  snprintf(label, sizeof label, "R=%.2f%s", r, UnitText().c_str());
  SetPointRubberToolTextPont(label, &b);
}

void RoundedRubber(int flags) {
  if (!RubberMode(flags, "Marker.003")) return;
  DrawPoint b{0, 0};
  GetRubPoint(&b);
  const DrawPoint a = FirstPoint();
  // The label shows the radius the builder returns, which is not read from the state again.
  const double r = BuildMarkerRoundedRectangle(a, b, State().radius);
  DrawShapePreview(flags);
  SetPointRubberToolText(RoundedRubberLabel(fabs(b.x - a.x), fabs(b.y - a.y), r).c_str());
}

void PolygonRubber(int flags) {
  if (!RubberMode(flags, "Marker.001")) return;
  DrawingSettingsBlock* s = DrawingSettings();
  if (!s) return;
  DrawPoint cursor{0, 0};
  GetRubPoint(&cursor);
  s->elementPointCount = 0;
  // Stops one short of the array's size to keep room for the cursor, which is added as the last
  // point.
  for (int i = 0; i < s->inputPointCount && i < DC_MAX_LINE_POINTS - 1; ++i) s->elementPoints[s->elementPointCount++] = s->inputPoints[i];
  s->elementPoints[s->elementPointCount++] = cursor;
  set_draw_maszk(flags & DC_RUBBER_DRAW ? 2 : 0);
  // A fill needs at least three points; with one accepted point and the cursor only the line is
  // drawn.
  if (s->elementPointCount > 2) FillLineDraw(1);
  LineDraw(1);
  set_draw_maszk(1);
  if (s->inputPointCount > 0) SetPointDeltaRubberToolText(&s->inputPoints[s->inputPointCount - 1], &cursor);
}

void AreaRubber(int flags) {
  if (!RubberMode(flags, "Marker.004")) return;
  RubberRectangle(flags);
  DrawPoint b{0, 0};
  GetRubPoint(&b);
  const DrawPoint a = FirstPoint();
  // A delete flag of 0 only redraws the marks lying wholly in the area, as a preview of what the
  // second corner would delete. Erasing does not need this walk.
  if (flags & DC_RUBBER_DRAW) MarkeredDeleteAreaSelect(0, 1, a.x, a.y, b.x, b.y);
}

// --- Marking commands ----------------------------------------------------------------------------

void StartMarking(int id);
void StartPolygon();
void StartTwoPointRounded();

void RectangleStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    RestoreMarkerDrawingSettings();
    return;
  }
  const DrawingSettingsBlock* s = DrawingSettings();
  // The accepted point is already in the buffer, so the first corner is the one before it: with 2
  // points, index 0. With fewer, the point itself stands in.
  const DrawPoint a = s && s->inputPointCount >= 2 ? s->inputPoints[s->inputPointCount - 2] : p;
  TakeOverMarkerAttributes();
  RectangleLineFromTwoPoint(&a, &p);
  WriteMarkedArea(false);
  // Queues the same command again, so the user can mark one rectangle after another until a step
  // gets no point.
  StartMarking(31725);
}

void RadiusStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    RestoreMarkerDrawingSettings();
    return;
  }
  const DrawPoint a = FirstPoint();
  // Half the shorter side: from (0,0) to (10,6) the radius is 3. The first point stays in the
  // buffer and serves RoundedStep as the corner too.
  State().radius = std::min(fabs(p.x - a.x), fabs(p.y - a.y)) / 2;
}

void RoundedStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    RestoreMarkerDrawingSettings();
    return;
  }
  TakeOverMarkerAttributes();
  // Fills the element buffer that WriteMarkedArea writes, so the two calls belong in this order.
  BuildMarkerRoundedRectangle(FirstPoint(), p, State().radius);
  WriteMarkedArea(false);
  // Goes on with the two-point chain and not with StartMarking, so a radius picked once holds for
  // all following marks of the command.
  StartTwoPointRounded();
}

// The old chain must be cleared before the caller adds its items, or they would be added to what
// was left of it.
void BeginMarkingChain(int button) {
  ProcessClear();
  PressedToolBar(button);
}

void FinishMarkingStart() {
  // Saving comes before applying, and the chain is started only when its items and the drawing
  // state are both in place.
  SaveDrawingState();
  ApplyMarkerDrawing();
  CommandProcessing();
}

void StartMarking(int id) {
  BeginMarkingChain(id);
  if (id == 31725) {
    ProcessItem(Point, nullptr, 6, nullptr, 0);
    ProcessItem(RectangleStep, RubberRectangle, 7, nullptr, 0);
  } else {
    // The three-step form: the first corner, a point that gives the radius, then the opposite
    // corner.
    State().toolId = 31727;
    ProcessItem(Point, nullptr, 6, nullptr, 0);
    ProcessItem(RadiusStep, CircleRubber, 182, nullptr, 0);
    ProcessItem(RoundedStep, RoundedRubber, 7, nullptr, 0);
  }
  FinishMarkingStart();
}

void StartTwoPointRounded() {
  BeginMarkingChain(State().toolId);
  // FirstPoint reads index 0, so the next corner must be the first in the buffer.
  EmptyPointBuffer();
  ProcessItem(Point, nullptr, 6, nullptr, 0);
  ProcessItem(RoundedStep, RoundedRubber, 7, nullptr, 0);
  FinishMarkingStart();
}

void WritePolygon() {
  const DrawingSettingsBlock* s = DrawingSettings();
  if (s && s->inputPointCount >= 2) {
    // The outline is closed by repeating its first point.
    DrawingSettingsBlock* w = DrawingSettings();
    // An outline whose ends already meet, or a full buffer, gets no extra point. (0,0), (4,0),
    // (4,3) becomes four points ending in (0,0).
    if (w->inputPointCount < DC_MAX_INPUT_POINTS &&
        (w->inputPoints[0].x != w->inputPoints[w->inputPointCount - 1].x ||
         w->inputPoints[0].y != w->inputPoints[w->inputPointCount - 1].y))
      w->inputPoints[w->inputPointCount++] = w->inputPoints[0];
    WriteMarkedArea(true);
  }
  // Needed for the case of fewer than two points, where nothing was written and WriteMarkedArea
  // did not empty the buffer.
  EmptyPointBuffer();
}

void DropLastPoint() {
  DrawingSettingsBlock* s = DrawingSettings();
  if (s && s->inputPointCount > 0) --s->inputPointCount;
}

// The polygon chain has a single step, so each input ends it and this method decides whether to
// queue it again. The outline grows in the point buffer across those restarts.
void PolygonStep() {
  DrawingSettingsBlock* s = DrawingSettings();
  DrawPoint p{0, 0};
  const int input = GetPoint(&p);
  if (!s) return;
  auto restart = [] { StartPolygon(); };
  switch (input) {
    case DC_INPUT_POINT: {
      // The accepted point is in the point buffer already.
      TakeOverMarkerAttributes();
      const int n = s->inputPointCount;
      // The same point given twice ends the polygon. With (0,0), (4,0), (4,3), (4,3) the repeat is
      // dropped and three points are written. Clicking the very first point twice leaves one
      // point, and the input goes on.
      if (n >= 2 && s->inputPoints[n - 1].x == s->inputPoints[n - 2].x && s->inputPoints[n - 1].y == s->inputPoints[n - 2].y) {
        DropLastPoint();
        if (s->inputPointCount > 1) WritePolygon();
      } else if (n >= kMaxPolygonPoints) {
        WritePolygon();
      }
      restart();
      return;
    }
    case 102:
    case 103:
    case 104:
      // These three inputs go back to the first point: 102 only adds it and continues, 103 writes
      // the polygon and ends the command, 104 writes it and begins a new one.
      if (s->inputPointCount > 0 && s->inputPointCount < DC_MAX_INPUT_POINTS) s->inputPoints[s->inputPointCount++] = s->inputPoints[0];
      TakeOverMarkerAttributes();
      if (input == 102) {
        restart();
        return;
      }
      WritePolygon();
      if (input == 104) {
        if (ApplDllVezMu* host = Host()) host->status_word |= 2;
        restart();
      } else {
        ProcessClear();
      }
      return;
    case DC_INPUT_FINISH:
    case 105:
      TakeOverMarkerAttributes();
      // TakeOverMarkerAttributes returns early without a current marker and then restores nothing;
      // this covers that case.
      PutBackDrawingState();
      // The outline need not be closed by the user here, since WritePolygon repeats the first
      // point itself.
      WritePolygon();
      if (input == 105) {
        if (ApplDllVezMu* host = Host()) host->status_word |= 2;
        restart();
      } else {
        ProcessClear();
        SetPrompt(kHostEndPrompt, false);
      }
      return;
    case 101:
      // Takes back the last point and continues with the rest; with none left the polygon begins
      // anew.
      DropLastPoint();
      restart();
      return;
    case 106:
      // Throws the collected points away but stays in the command, unlike the default case, which
      // ends it.
      PutBackDrawingState();
      EmptyPointBuffer();
      restart();
      return;
    default:
      PutBackDrawingState();
      PointInputModEcho(0);
      EmptyPointBuffer();
      ProcessClear();
      SetPrompt(kHostEndPrompt, false);
      return;
  }
}

// Runs both at the command's start and after each point, so it must not empty the point buffer;
// the command's entry does that.
void StartPolygon() {
  BeginMarkingChain(31726);
  DrawingSettingsBlock* s = DrawingSettings();
  ApplDllVezMu* host = Host();
  // Chooses between waiting for the first point and continuing an outline; the prompt, the menu
  // bits and the point mode below all follow it.
  const bool points = s && s->inputPointCount > 0;
  ProcessItem(PolygonStep, PolygonRubber, points ? 4 : 3, nullptr, 0);
  if (host) {
    host->menu_state_bits |= static_cast<int32_t>(0x80000000u);
    if (points) {
      host->menu_state_bits |= 0x100;
      host->status_word |= 16;
    }
  }
  // Taking back a point restarts with the marker's attributes still applied. Saving again then
  // would replace the user's own settings with them.
  if (!State().saved) SaveDrawingState();
  if (s) s->pointMode = points ? 4 : 1;
  PointInputModEcho(points ? 4 : 1);
  ApplyMarkerDrawing();
  CommandProcessing();
}

// --- Marker text ---------------------------------------------------------------------------------

void StartMarkerText();

void TextPlaceStep() {
  DrawPoint p{0, 0};
  const int input = GetPoint(&p);
  ProcessClear();
  SetPrompt(kHostEndPrompt, false);
  DrawingSettingsBlock* s = DrawingSettings();
  MarkerSettings& settings = LiveMarkerSettings();
  if (input != DC_INPUT_POINT || !s || !HasMarker()) {
    // Without a placed point the user's text style returns and a style changed meanwhile is not
    // kept.
    if (s) s->currentTextStyle = State().text;
    EnabledToolBarAll();
    return;
  }
  // A style changed while the text was being placed becomes the marker text's style. This must
  // come before the current style is put back below.
  if (IsDiffrentTextAttrib(&s->currentTextStyle, &settings.textStyle)) settings.textStyle = s->currentTextStyle;
  memset(s->elementText, 0, sizeof s->elementText);
  // Copies the characters without a terminator; the zeroed buffer supplies it for the strlen
  // below.
  memcpy(s->elementText, settings.text, strnlen(settings.text, sizeof settings.text - 1));
  s->elementTextLength = static_cast<int32_t>(strlen(s->elementText));
  s->elementTextPoint = p;
  s->elementTextStyle = settings.textStyle;
  DrawingDataAdress(1);
  SetWriteGrafikType(MarkerTextCode(Marker()));
  SetWriteLayer(MarkerLayer());
  set_draw_maszk(1);
  TextDraw(3);
  CommandTypeChange();
  record_write(DC_REC_TEXT);
  // Must precede StartMarkerText, which saves the current style anew and would otherwise take the
  // marker's style for the user's.
  s->currentTextStyle = State().text;
  AfterMarking();
  StartMarkerText();
}

void StartMarkerText() {
  DrawingSettingsBlock* s = DrawingSettings();
  ApplDllVezMu* host = Host();
  if (!s || !host) return;
  PressedToolBar(31729);
  // Kept before the box opens, so that cancelling the box or the placing can bring the same style
  // back.
  State().text = s->currentTextStyle;
  if (ShowMarkerTextBox(host->main_window) != 1) {
    s->currentTextStyle = State().text;
    SetPrompt(kHostEndPrompt, false);
    EnabledToolBarAll();
    return;
  }
  // From here on the current style is the marker's, so the text rubber works with it and the user
  // can still change it before placing.
  s->currentTextStyle = LiveMarkerSettings().textStyle;
  ProcessClear();
  PressedToolBar(31729);
  ProcessItem(Point, rubber_text, 13, nullptr, 0);
  ProcessItem(TextPlaceStep, nullptr, 0, nullptr, 0);
  host->menu_state_bits |= 0x2;
  CommandProcessing();
}

// --- Rounded rectangle by radius -----------------------------------------------------------------

void StartRadiusRounded() {
  ApplDllVezMu* host = Host();
  ProcessClear();
  PressedToolBar(31728);
  State().toolId = 31728;
  // Result 1 goes on with the radius from the box, 2 first measures a distance on behalf of this
  // command, and any other value leaves the command.
  const int result = ShowMarkerRadiusBox(host ? host->main_window : nullptr, State().measuredRadius);
  if (result == 1) {
    State().radius = LiveMarkerSettings().radius;
    State().measuredRadius = false;
    StartTwoPointRounded();
  } else if (result == 2) {
    State().measuredRadius = true;
    DistanceMeasurement(31728);
  } else {
    State().measuredRadius = false;
    EnabledToolBarExact(31728);
  }
}

// --- Deleting ------------------------------------------------------------------------------------

void AfterDeleting() {
  // The mask is computed afresh, because a deletion may have removed a marker's last mark from the
  // page; the toolbar gets the result at the end.
  const int32_t mask = ComputePageMarkerMask(1);
  SetWriteGrafikType(0);
  WindowRedraw();
  ApplPageToolSet(-3, 0, 0);
  MarkeredDisabledSTROVANToolBar(1, mask);
}

int PickPrompt() {
  const MarkerCommandState& st = State();
  if (st.allMarkers) return st.widened ? 1621 : 1619;
  if (Marker() <= 1) return st.widened ? 1620 : 1618;
  // From marker 2 on there is a single prompt, whether widened or not.
  return 1622;
}

// First (0) or second (1) corner prompt of the area delete.
int AreaPrompt(int corner) {
  const MarkerCommandState& st = State();
  int first;
  if (st.allMarkers)
    first = st.widened ? 1626 : 1624;
  else if (Marker() <= 1)
    first = st.widened ? 1625 : 1623;
  else
    first = 1627;
  // The second-corner prompts follow the first-corner ones at a distance of 5: 1624 becomes 1629.
  return first + 5 * corner;
}

void StartPick();
void StartAreaDelete();

void PickStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    ProcessClear();
    SetPrompt(kHostEndPrompt, false);
    return;
  }
  // Comes before the search because IsCurrentMarkerRecord reads the flag: a key held at this very
  // pick already counts.
  UpdateWidened();
  DrawingDataAdress(1);
  const int type = IdSearchExistItem();
  int marker = -1;
  // Finding nothing, or a record that is not to be deleted, only beeps; the pick is then offered
  // again.
  if (type && IsCurrentMarkerRecord(type, &marker))
    DeleteMarkerRecordAtPoint(type, marker);
  else
    MessageBeep(0);
  StartPick();
}

void StartPick() {
  ProcessClear();
  PressedToolBar(State().allMarkers ? 31732 : 31731);
  ProcessItem(Point, nullptr, PickPrompt(), Resources(), 11);
  ProcessItem(PickStep, nullptr, 0, nullptr, 0);
  CommandProcessing();
}

void AreaSecondStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    ProcessClear();
    SetPrompt(kHostEndPrompt, false);
    return;
  }
  // StartAreaDelete emptied the buffer, so its first point is this area's first corner.
  const DrawPoint a = FirstPoint();
  CommandTypeChange();
  set_draw_maszk(0);
  ScreenON();
  const int deleted = MarkeredDeleteAreaSelect(1, 1, a.x, a.y, p.x, p.y);
  ScreenOFF();
  set_draw_maszk(1);
  // The page upkeep and the redraw are spared when the area held no matching mark.
  if (deleted) AfterDeleting();
  UpdateWidened();
  StartAreaDelete();
}

void AreaFirstStep() {
  DrawPoint p{0, 0};
  if (GetPoint(&p) != DC_INPUT_POINT) {
    ProcessClear();
    SetPrompt(kHostEndPrompt, false);
    return;
  }
  PressedToolBar(State().allMarkers ? 31736 : 31735);
  UpdateWidened();
  // The second step is queued without a prompt of its own, since a key held at this corner may
  // change which one applies.
  SetPrompt(AreaPrompt(1), true);
  if (ApplDllVezMu* host = Host()) host->menu_state_bits |= 0x100;
}

void StartAreaDelete() {
  ProcessClear();
  PressedToolBar(State().allMarkers ? 31736 : 31735);
  EmptyPointBuffer();
  ProcessItem(AreaFirstStep, nullptr, AreaPrompt(0), Resources(), 0);
  ProcessItem(AreaSecondStep, AreaRubber, 0, nullptr, 0);
  CommandProcessing();
}

// Commands that work with the current marker. 31732, 31734 and 31736 delete the marks of all
// markers and so run without one.
bool NeedsMarker(int id) { return id == 31725 || id == 31726 || id == 31727 || id == 31728 || id == 31729 || id == 31731 || id == 31733 || id == 31735; }

}  // namespace

// --- Shared with the list dialog and the module framework ----------------------------------------

bool IsCurrentMarkerRecord(int type, int* markerOut) {
  // Judges the record the host stands on, through GetGrafikType, so the caller must have moved
  // there first. Whenever the answer is false, markerOut holds -1.
  if (markerOut) *markerOut = -1;
  if (type != DC_REC_LINE && type != DC_REC_TEXT && type != DC_REC_FILLED) return false;
  bool earlier = false;
  const int marker = common::MarkerOfGraphicType(GetGrafikType(), &earlier);
  if (marker < 0) return false;
  const MarkerCommandState& st = State();
  if (earlier && !st.widened) return false;
  if (!st.allMarkers && marker != Marker()) return false;
  if (markerOut) *markerOut = marker;
  return true;
}

// Reads the element buffer, so record_data_read must have run for this record. One point beyond
// the area is enough to count as outside; points on the border are inside.
bool IsRecordOutsideArea(int type, double x1, double y1, double x2, double y2) {
  const DrawingSettingsBlock* s = DrawingSettings();
  // Without settings every record counts as outside, so nothing is selected.
  if (!s) return true;
  // The corners may come in any order: x1 = 8 and x2 = 2 give the range 2 to 8.
  const double lx = std::min(x1, x2), hx = std::max(x1, x2), ly = std::min(y1, y2), hy = std::max(y1, y2);
  auto outside = [&](const DrawPoint& p) { return p.x < lx || p.x > hx || p.y < ly || p.y > hy; };
  if (type == DC_REC_TEXT) {
    // The text's frame: its insertion point and the box of its width and height.
    const DrawPoint at = s->elementTextPoint;
    // The width is reckoned from the character count: 5 characters of width 2 give a frame 10
    // wide.
    const double w = s->elementTextStyle.TextWidht * s->elementTextLength, h = s->elementTextStyle.TextHeigth;
    const DrawPoint corners[] = {at, {at.x + w, at.y}, {at.x + w, at.y + h}, {at.x, at.y + h}};
    for (const DrawPoint& c : corners)
      if (outside(c)) return true;
    return false;
  }
  for (int i = 0; i < s->elementPointCount && i < DC_MAX_LINE_POINTS; ++i)
    if (outside(s->elementPoints[i])) return true;
  return false;
}

void DeleteMarkerRecordAtPoint(int type, int marker) {
  SetTranszform(0, nullptr, nullptr, nullptr);
  CommandTypeChange();
  DeleteNextRecord();
  if (type == DC_REC_LINE || type == DC_REC_FILLED) {
    // The other parts of the same mark under the point (outline and fills lie on each other).
    for (int guard = 0; guard < 1024; ++guard) {
      const int next = IdSearchExistItem();
      int found = -1;
      if ((next != DC_REC_LINE && next != DC_REC_FILLED) || !IsCurrentMarkerRecord(next, &found) || found != marker) break;
      DeleteNextRecord();
    }
  }
  AfterDeleting();
}

int DeletePageMarkersNow() {
  CommandTypeChange();
  set_draw_maszk(0);
  ScreenON();
  // With the area flag 0 the four coordinates are not looked at, so the whole walk counts. The
  // caller does the upkeep afterwards.
  const int deleted = MarkeredDeleteAreaSelect(1, 0, 0, 0, 0, 0);
  ScreenOFF();
  set_draw_maszk(1);
  return deleted;
}

void DeletePageMarkers(int id) {
  PressedToolBar(id);
  SetPrompt(1635, true);
  if (DeletePageMarkersNow()) AfterDeleting();
  SetPrompt(kHostEndPrompt, false);
  EnabledToolBarAll();
}

// For callers that do not come through ExecuteMarkeredCommand. The mode stays in force until a
// later call or command changes it.
void SetMarkerDeleteMode(bool allMarkers, bool widened) {
  State().allMarkers = allMarkers;
  State().widened = widened;
}

}  // namespace hubrix

using namespace hubrix;

void ExecuteMarkeredCommand(int id, MarkeredResultCallback callback) {
  // Stored before the id is checked, so even a call that is then refused replaces the callback.
  MarkerResultCallback() = callback;
  ApplDllVezMu* host = Host();
  if (id == 31724) {
    DesignationWindowClear(0);
    LastCommand(id);
    DestroyRunningCommand();
    PressedToolBar(31724);
    ShowMarkerSetBox();
    EnabledToolBarAll();
    return;
  }
  if (id < 31725 || id > 31736 || id == 31730) return;
  // Setting up markers (31724) was handled above, so it works while no marker is current.
  if (NeedsMarker(id) && !HasMarker()) return;
  MarkerCommandState& st = State();
  DesignationWindowClear(0);
  // Deleting for the page needs no input: it runs to its end here, queues no chain and is not
  // recorded with LastCommand.
  if (id == 31733 || id == 31734) {
    DestroyRunningCommand();
    st.allMarkers = id == 31734;
    StartWidened();
    DeletePageMarkers(id);
    return;
  }
  LastCommand(id);
  DestroyRunningCommand();
  if (host) host->status_word |= 2;
  if (id == 31731 || id == 31735) st.allMarkers = false;
  if (id == 31732 || id == 31736) st.allMarkers = true;
  StartWidened();
  switch (id) {
    case 31725:
    case 31727: StartMarking(id); break;
    // A new command begins with an empty outline, because StartPolygon keeps the points it finds.
    case 31726: EmptyPointBuffer(); StartPolygon(); break;
    case 31728: StartRadiusRounded(); break;
    case 31729: StartMarkerText(); break;
    case 31731:
    case 31732: StartPick(); break;
    case 31735:
    case 31736: StartAreaDelete(); break;
    default: break;
  }
}

int MarkeredDeleteAreaSelect(int deleteFlag, int areaFlag, double x1, double y1, double x2, double y2) {
  DrawingSettingsBlock* s = hubrix::DrawingSettings();
  if (!s) return 0;
  int deleted = 0;
  DrawingDataAdress(1);
  rewind_record();
  for (int type = next_record(DC_WALK_ALL, 1); type; type = next_record(DC_WALK_ALL, 1)) {
    // Sorts records out by their type before their data is read; the area test needs that data and
    // so comes later.
    if (!IsCurrentMarkerRecord(type, nullptr)) continue;
    // Remembered so that the walk can return to this record after the delete or redraw, before
    // next_record moves on.
    char* at = get_record_adress(DC_ADDRESS_CURRENT);
    if (!record_data_read(type)) continue;
    if (areaFlag && IsRecordOutsideArea(type, x1, y1, x2, y2)) continue;
    if (deleteFlag) {
      set_record_sign(0, at);
      set_command_arrow();
      // Tells that something was deleted, not how many records.
      deleted = 1;
    } else if (type == DC_REC_FILLED && s->elementFillStyle.brush.BrushStyle == 3) {
      // A background fill is not shown.
    } else {
      if (type == DC_REC_FILLED && s->elementFillStyle.brush.BrushStyle == 0) {
        // Changes only the element buffer for this redraw; the stored record keeps its brush.
        s->elementFillStyle.brush.BrushStyle = 2;
        s->elementFillStyle.brush.BrushType = 11;
      }
      record_wiew(type);
    }
    set_record_adress(at);
  }
  return deleted;
}

// The host's element list: one row for a marker record.
void DescribeMarkerRecord(HWND list, int32_t, int32_t* state, int32_t* rowCounter) {
  const int code = GetGrafikType();
  if (!list || code < 10101 || code > 10274 || !rowCounter) return;
  // Loaded on the first row and kept for later ones; at most 20 characters of the text are used.
  static char label[24] = "";
  if (!label[0]) {
    char loaded[64] = {0};
    // The bytes are ANSI, like the text LoadStringA gives. A hex escape takes in every hex digit
    // that follows, so when editing the text, split the literal after an escape where needed.
    if (!Resources() || LoadStringA(Resources(), 1666, loaded, sizeof loaded) <= 0) strcpy(loaded, "Terv jel\xF6l\xE9s.......");
    snprintf(label, sizeof label, "%.20s", loaded);
  }
  bool earlier = false;
  const int marker = common::MarkerOfGraphicType(code, &earlier);
  // Texts 1609 to 1612 of the shared text table (its entries are these string ids).
  auto common_text = [](int id) {
    char text[32] = {0};
    VrSysString(id, text, id <= 1610 ? 17 : 15);
    return std::string(text);
  };
  std::string value;
  if (marker == 0 || marker == 1) {
    value = "'" + common_text(marker == 0 ? 1609 : 1610) + "' <" + common_text(earlier ? 1611 : 1612) + ">";
  } else {
    // Markers 0 and 1 have fixed names above; the others take theirs from the open set. A negative
    // marker gets no record, so the array is not read.
    const PlanMarkerRecord* r = marker >= 2 ? &OpenMarkerSet().records[marker] : nullptr;
    if (r && r->Name[0]) {
      value = "'" + std::string(r->Name, strnlen(r->Name, sizeof r->Name)) + "' <" + common_text(1612) + ">";
    } else {
      char text[96];
      snprintf(text, sizeof text, "Name='?" "?" "?' [Jel=%i.] [Sequence=%i.]", marker, r ? r->Sequence : 0);
      value = std::string(text) + " <" + common_text(1612) + ">";
    }
  }
  std::string head = std::string(label) + ":";
  LVITEMA item{};
  item.mask = LVIF_TEXT;
  item.iItem = *rowCounter;
  item.pszText = const_cast<char*>(head.c_str());
  const int row = static_cast<int>(SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // The list returns the row it really used, which the second column needs; after a failed insert
  // the counter stands in.
  item.iItem = row >= 0 ? row : *rowCounter;
  item.iSubItem = 1;
  item.pszText = const_cast<char*>(value.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(item.iItem), reinterpret_cast<LPARAM>(&item));
  // Moves the host's counter on, so the next row goes below this one.
  ++*rowCounter;
  if (state) *state = 1;
}

int32_t DeleteMarkerRecordsForHost(int32_t address) {
  // Any marker's record may be deleted here, earlier ones included, whatever mode the last command
  // left.
  SetMarkerDeleteMode(true, true);
  DrawingDataAdress(1);
  if (address > 0) {
    char* at = reinterpret_cast<char*>(static_cast<intptr_t>(address));
    // The record is made current and tested before anything is deleted; an address that cannot be
    // set, or a record of another kind, gives 0.
    if (!set_record_adress(at)) return 0;
    const int type = get_record_type();
    int marker = -1;
    if (!IsCurrentMarkerRecord(type, &marker)) return 0;
    record_data_read(type);
    DeleteMarkerRecordAtPoint(type, marker);
    return 1;
  }
  return 0;
}

void hubrix::InstallMarkerHooks() {
  // Without a host nothing is installed, so this has to be called once Host() is available.
  if (ApplDllVezMu* host = Host()) {
    host->describe_marker_callback = DescribeMarkerRecord;
    host->delete_markers_callback = DeleteMarkerRecordsForHost;
  }
}
