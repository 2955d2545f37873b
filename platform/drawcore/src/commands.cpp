// The interactive command chain, driven by a script of pointer events, the host's rubber-band
// callbacks and the toolbar button state.

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include <deque>
#include <map>
#include <sstream>

#include "internal.h"

namespace drawcore {
namespace {

// Runs a command as a chain of items, each a step callback with an optional rubber band and
// prompt. ProcessItem gathers items in c.building, and CommandProcessing has StartBuilt copy them
// to c.running. Events come from the script queue through DrawcoreRunScript or straight from
// MenuWndProc, and Dispatch turns them into moves, clicks and keys for the chain. A step answers
// by calling the same Process functions; while it runs they only set flags, which RunStep acts on
// after the step has returned. The one state c holds chain, input and queue, so a single chain
// takes the inputs at a time.
struct Item {
  DrawStepProc step = nullptr;
  DrawRubberProc rubber = nullptr;
  int prompt = 0;
  HINSTANCE instance = nullptr;
  int mode = 0;
};

enum class EventKind { Move, Click, RightClick, Escape, Key };
struct Event {
  EventKind kind;
  DrawPoint at{};
  int code = 0;
};

struct ChainState {
  std::vector<Item> running;     // the chain that takes the inputs
  size_t current = 0;
  bool active = false;
  // Starting or ending a chain leaves this list as it is. Apart from the test reset only
  // ProcessClear empties it, so items added without that call go behind those of the previous
  // chain.
  std::vector<Item> building;    // items of the chain being built
  std::vector<Item> asideItems;  // a point input put aside for a transparent command
  size_t asideCurrent = 0;
  bool aside = false;
  int param = 0;
  // While a step runs: what it asked for.
  bool inStep = false;
  // One step may set both flags by clearing, adding items and starting; RunStep tests stepStarted
  // first, so the new chain wins over the end of the old one.
  bool stepCleared = false;
  bool stepStarted = false;
  // The input handed to the step, and the pointer.
  int inputCode = DC_INPUT_NONE;
  DrawPoint inputPoint{};
  DrawPoint cursor{};
  DrawRubberProc drawnRubber = nullptr;  // the rubber band on the screen, erased before the next
  // The rubber callbacks read this point for drawing and for erasing, so it must keep the drawn
  // position until EraseRubber has run.
  DrawPoint lastRubberPoint{};
  bool hasCursor = false;
  std::deque<Event> events;
  bool runningScript = false;
  std::vector<std::string> rubberErrors;
  std::string rubberCursor;
  std::vector<std::string> echoLog;
  std::string toolText;
  HCURSOR inputCursor = nullptr;
} c;

struct Toolbar {
  std::map<int, bool> pressed;
  std::map<int, bool> disabled;
  bool allDisabled = false;
} tb;

bool IsHostItem(const Item& i) { return i.step == &Point || i.step == &EscapeCommandProcessing; }

// Rounds each axis to its own grid step unless pointMode is 1. With a step of 5, 12.4 gives
// round(2.48) * 5 = 10, and 12.5 gives 15 because halves round away from zero. A step of 0 or less
// leaves that axis as it came.
DrawPoint Snap(DrawPoint p) {
  const DrawingSettingsBlock& s = Settings();
  if (s.pointMode == 1) return p;
  auto snap = [](double v, double step) { return step > 0 ? round(v / step) * step : v; };
  return {snap(p.x, s.gridStepX), snap(p.y, s.gridStepY)};
}

void ShowPrompt() {
  if (!c.active || c.current >= c.running.size()) return;
  const Item& i = c.running[c.current];
  if (i.prompt > 0) MessageLine(i.prompt, i.instance);
}

// Items that take no input (the Escape marker) are passed over.
void SkipMarkers() {
  while (c.current + 1 < c.running.size() && c.running[c.current].step == &EscapeCommandProcessing) ++c.current;
}

void EraseRubber() {
  if (!c.drawnRubber) return;
  DrawRubberProc r = c.drawnRubber;
  // Cleared before the call, so a callback that gets back here does not erase a second time.
  c.drawnRubber = nullptr;
  r(DC_RUBBER_ERASE);
}

// Ends the chain and tells the host through the re-point slot, but only when a chain was really
// active. The slot is called last, when the state is already idle, so it may start a new command.
void EndChain() {
  const bool was = c.active;
  EraseRubber();
  c.active = false;
  c.running.clear();
  c.current = 0;
  c.param = 0;
  if (was)
    if (DrawRePointProc rp = RePointSlot()) rp();
}

void StartBuilt() {
  if (c.building.empty()) {
    EndChain();
    return;
  }
  // A chain that replaces a running one keeps the points collected so far: after two clicks the
  // next one is stored as inputPoints[2]. Only a start from idle sets the count back to 0.
  const bool fresh = !c.active;
  c.running = c.building;
  c.current = 0;
  c.active = !c.running.empty();
  if (fresh && c.active) Settings().inputPointCount = 0;  // a new command's points
  SkipMarkers();
  ShowPrompt();
}

// The last item stays current, so it goes on receiving clicks until a step ends or replaces the
// chain. In a chain of Point, Point and a module step, the first two clicks only move on; the
// third and later ones run the step.
void Advance() {
  if (c.current + 1 < c.running.size()) {
    ++c.current;
    SkipMarkers();
    ShowPrompt();
  }
}

// Calls one step with the input; afterwards the chain goes on, is replaced, or ends.
void RunStep(DrawStepProc step, bool advanceAfter, bool endAfter) {
  c.inStep = true;
  c.stepCleared = c.stepStarted = false;
  step();
  // Reset before the follow-up, because ending or starting a chain can call into the host, and
  // Process calls made from there must act at once instead of setting flags nobody reads.
  c.inStep = false;
  if (c.stepStarted)
    StartBuilt();
  else if (c.stepCleared || endAfter)
    EndChain();
  else if (advanceAfter)
    Advance();
}

// Hands a key to the first module step from the current item on (a host Point item passes keys
// on); without one the command ends.
void DeliverKey(int code, bool endAfter) {
  c.inputCode = code;
  // The search does not move c.current. In a chain of Point and a module step, a key pressed
  // before the first click reaches the step, and the chain still waits for the point afterwards.
  for (size_t i = c.current; i < c.running.size(); ++i)
    if (!IsHostItem(c.running[i])) {
      RunStep(c.running[i].step, false, endAfter);
      return;
    }
  EndChain();
}

void OnMove(DrawPoint at) {
  c.cursor = at;
  c.hasCursor = true;
  if (c.active && c.current < c.running.size()) {
    if (DrawRubberProc r = c.running[c.current].rubber) {
      // The order matters: the old band is erased while lastRubberPoint still holds its position,
      // then the point moves and the new band is drawn.
      EraseRubber();
      c.lastRubberPoint = Snap(at);
      r(DC_RUBBER_DRAW);
      c.drawnRubber = r;
    }
  }
  if (DrawEchoProc echo = EchoSlot()) {
    char grid[DC_ECHO_TEXT] = {0}, coords[DC_ECHO_TEXT] = {0}, element[DC_ECHO_TEXT] = {0};
    const DrawPoint p = Snap(at);
    echo(Settings().echoMode, p.x, p.y, grid, coords, element);
    // The last byte of each buffer is forced to 0, so a callback that filled one to the end still
    // leaves a terminated string to join.
    grid[DC_ECHO_TEXT - 1] = coords[DC_ECHO_TEXT - 1] = element[DC_ECHO_TEXT - 1] = 0;
    c.echoLog.push_back(std::string(grid) + " | " + coords + " | " + element);
  }
}

void OnClick(DrawPoint at) {
  c.cursor = at;
  c.hasCursor = true;
  if (!c.active) return;
  EraseRubber();
  const DrawPoint p = Snap(at);
  DrawingSettingsBlock& s = Settings();
  s.currentPoint = p;
  if (s.inputPointCount < 0) s.inputPointCount = 0;
  // When the array is full, further points are no longer collected, but currentPoint and
  // c.inputPoint still follow each click.
  if (s.inputPointCount < DC_MAX_INPUT_POINTS) s.inputPoints[s.inputPointCount++] = p;
  c.inputCode = DC_INPUT_POINT;
  c.inputPoint = p;
  const Item item = c.running[c.current];
  // A Point item has no step to run; the click is simply its result, already stored for a later
  // step to read.
  if (item.step == &Point)
    Advance();
  else
    RunStep(item.step, true, false);
}

// An Escape marker anywhere in the chain, even behind the current item, ends the command without
// telling a step. Without one the first module step gets DC_INPUT_ESCAPE, and the chain ends after
// it unless that step started a new one.
void OnEscape() {
  if (!c.active) return;
  EraseRubber();
  for (const Item& i : c.running)
    if (i.step == &EscapeCommandProcessing) {
      c.inputCode = DC_INPUT_ESCAPE;
      EndChain();
      return;
    }
  DeliverKey(DC_INPUT_ESCAPE, true);
}

void Dispatch(const Event& e) {
  switch (e.kind) {
    case EventKind::Move: OnMove(e.at); break;
    case EventKind::Click: OnClick(e.at); break;
    case EventKind::RightClick:
      if (c.active) {
        EraseRubber();
        // Unlike Escape, a right click does not end the chain by itself when a module step takes
        // it; that step has to clear or restart it.
        DeliverKey(DC_INPUT_FINISH, false);
      }
      break;
    case EventKind::Escape: OnEscape(); break;
    case EventKind::Key:
      if (c.active) DeliverKey(e.code, false);
      break;
  }
}

void Queue(Event e) { c.events.push_back(e); }

// Draws the rectangle from the last point to the pointer as a closed polyline.
void RectangleRubber(int flags, const char* code) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(code);
    return;
  }
  // The fixed corner is the last input point. The moving one is lastRubberPoint and not the live
  // cursor, so an erase covers exactly the rectangle that was drawn.
  const DrawPoint a = c.inputPoint, b = c.lastRubberPoint;
  Element e;
  e.type = DC_REC_LINE;
  e.line = Settings().currentLineStyle;
  // From a = (0,0) to b = (4,3) this gives (0,0), (4,0), (4,3), (0,3), (0,0); the first point is
  // repeated to close the outline.
  e.points = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  e.layer = WriteLayer();
  set_draw_maszk(flags & DC_RUBBER_DRAW ? 2 : 0);
  DrawElement(e, 1);
  // The mask goes back to plain drawing, not to whatever the caller had set before.
  set_draw_maszk(1);
}

}  // namespace

bool CommandRunning() { return c.active; }

std::vector<std::string> RubberErrors() { return c.rubberErrors; }
std::vector<std::string> EchoLog() { return c.echoLog; }

// The drawing settings dialog headless: its answer and the sheet size an accepted dialog leaves
// (width 0: the size stays), and the kinds it was opened with.
struct DrawingDialog {
  int answer = 1;
  int16_t width = 0, height = 0;
  std::vector<int> kinds;
} dd;

void ResetCommandsForTests() {
  c = ChainState();
  tb = Toolbar();
  dd = DrawingDialog();
}

}  // namespace drawcore

using namespace drawcore;

// Empties the list being built at once. The running chain ends at once only outside a step; inside
// one it stays until the step returns, since RunStep and its callers are still working with it.
WIN32_API void ProcessClear(void) {
  c.building.clear();
  if (c.inStep)
    c.stepCleared = true;
  else if (c.active)
    EndChain();
}

WIN32_API void ProcessItem(DrawStepProc step, DrawRubberProc rubber, int promptId, HINSTANCE instance, int mode) {
  if (!step) return;
  Item i;
  i.step = step;
  i.rubber = rubber;
  i.prompt = promptId;
  i.instance = instance;
  i.mode = mode;
  c.building.push_back(i);
}

WIN32_API void ProcessParam(int value) { c.param = value; }

// Inside a step the new chain replaces the running one when the step returns (no recursion).
WIN32_API void CommandProcessing(void) {
  if (c.inStep) {
    c.stepStarted = true;
    return;
  }
  StartBuilt();
}

// This function and Point do nothing when called; the chain recognises them by address. They must
// stay two separate functions, or a Point item would be taken for an Escape marker.
WIN32_API void EscapeCommandProcessing(void) {}
WIN32_API void Point(void) {}

// Returns the code of the last input, which tells a click from a key. After a key, the point
// written is still that of the last click; before any input, *point is left untouched.
WIN32_API int GetPoint(DrawPoint* point) {
  if (point && c.inputCode != DC_INPUT_NONE) *point = c.inputPoint;
  return c.inputCode;
}

// Gives the snapped pointer, or the last input point while no pointer position is known yet.
WIN32_API void GetRubPoint(DrawPoint* point) {
  if (point) *point = c.hasCursor ? Snap(c.cursor) : c.inputPoint;
}

WIN32_API void rubber_no(int flags) { (void)flags; }

WIN32_API void rubber_text(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("rubber_text");
    return;
  }
  Element e = ElementFromBuffer(DC_REC_TEXT);
  // Text and style come from the element buffer; only the position is replaced, so the text hangs
  // on the pointer.
  e.textPoint = c.lastRubberPoint;
  e.layer = WriteLayer();
  set_draw_maszk(flags & DC_RUBBER_DRAW ? 2 : 0);
  DrawElement(e, 1);
  set_draw_maszk(1);
}

WIN32_API void rubber_rect(int flags) { RectangleRubber(flags, "rubber_rect"); }
WIN32_API void RubberRectangle(int flags) { RectangleRubber(flags, "RubberRectangle"); }

WIN32_API void rubber_paste(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("rubber_paste");
    return;
  }
  // An erase is accepted without an error but records nothing.
  if (flags & DC_RUBBER_DRAW) PasteRubberReDraw(DC_RUBBER_DRAW);
}

WIN32_API void GumiModHiba(const char* code) {
  c.rubberCursor = code ? code : "";
  c.rubberErrors.push_back(c.rubberCursor);
}

// Differs from ProcessClear in that the list being built is kept.
WIN32_API void DestroyRunningCommand(void) {
  if (c.inStep)
    c.stepCleared = true;
  else
    EndChain();
}

// Non-zero puts the running chain aside for a transparent command, zero brings it back. There is
// room for one chain only, so a second call while one is aside does nothing, and neither does a
// call from inside a step.
WIN32_API void PointInputEndStart(int before) {
  if (before) {
    if (c.inStep || !c.active || c.aside) return;
    EraseRubber();
    c.asideItems.swap(c.running);
    c.asideCurrent = c.current;
    c.aside = true;
    c.active = false;
    c.running.clear();
    c.current = 0;
    return;
  }
  if (!c.aside) return;
  c.aside = false;
  if (c.active) {
    c.asideItems.clear();  // the transparent command left a command of its own running
    return;
  }
  c.running.swap(c.asideItems);
  c.asideItems.clear();
  c.current = c.asideCurrent;
  c.active = !c.running.empty();
  ShowPrompt();
}

WIN32_API int IsPointInputFlag(void) { return c.active ? 1 : 0; }
WIN32_API void PointInputModEcho(int mode) { Settings().echoMode = (uint8_t)mode; }

// The parameters come y first: OrigoPointPaint(3, 7) marks the point x = 7, y = 3.
WIN32_API void OrigoPointPaint(double y, double x) {
  Element e;
  e.type = DC_REC_POINT;
  e.symbolPoint = {x, y};
  e.symbol.width = e.symbol.height = 2.0;
  DrawElement(e, 0);
}

// Lets GetRubPoint answer with the current point before the pointer has moved for the first time.
WIN32_API void SetPointInputFirstCurPos(void) {
  c.cursor = Settings().currentPoint;
  c.hasCursor = true;
}

WIN32_API void SetPointInputCursor(HCURSOR cursor) { c.inputCursor = cursor; }
WIN32_API void DrawPreviousCursor(void) {}
WIN32_API void SetPointRubberToolText(const char* text) { c.toolText = text ? text : ""; }

WIN32_API void SetPointRubberToolTextPont(const char* text, const DrawPoint* point) {
  (void)point;
  c.toolText = text ? text : "";
}

// From (1, 2) to (4, 1.5) the text is "dX=3.00 dY=-0.50". A null point leaves the old text
// standing.
WIN32_API void SetPointDeltaRubberToolText(const DrawPoint* p1, const DrawPoint* p2) {
  if (!p1 || !p2) return;
  char text[96];
  snprintf(text, sizeof text, "dX=%.2f dY=%.2f", p2->x - p1->x, p2->y - p1->y);
  c.toolText = text;
}

WIN32_API int MeresBufferLekerdezes(HWND window, int flag, double* value, int id) {
  (void)window;
  (void)flag;
  (void)value;
  (void)id;
  return 0;
}

WIN32_API void DistanceMeasurement(int returnCommand) { (void)returnCommand; }

WIN32_API int SetDrawing(HWND window, int kind) {
  (void)window;
  // Noted before the answer is looked at, so cancelled dialogs count as well.
  dd.kinds.push_back(kind);
  if (!dd.answer) return 0;
  if (dd.width > 0) {
    Sizes().sheetWidth = dd.width;
    Sizes().sheetHeight = dd.height;
  }
  WindowRedraw();
  return dd.answer;
}

WIN32_API void SetWindowTotal(void) { WindowRedraw(); }

// Both sizes are held in 16 bits, so they must not exceed 32767. SetDrawing looks at the width
// alone to decide whether both are applied.
WIN32_API void DrawcoreSetDrawingAnswer(int answer, int sheetWidth, int sheetHeight) {
  dd.answer = answer;
  dd.width = static_cast<int16_t>(sheetWidth);
  dd.height = static_cast<int16_t>(sheetHeight);
}

WIN32_API int DrawcoreDrawingDialogs(int* lastKind) {
  if (lastKind) *lastKind = dd.kinds.empty() ? 0 : dd.kinds.back();
  return static_cast<int>(dd.kinds.size());
}

// ---- Toolbar ----

WIN32_API void PressedToolBar(int commandId) { tb.pressed[commandId] = true; }

WIN32_API void EnabledToolBarAll(void) {
  tb.pressed.clear();
  tb.disabled.clear();
  tb.allDisabled = false;
  if (c.inStep)
    c.stepCleared = true;
  else
    EndChain();
}

WIN32_API void EnabledToolBarExact(int commandId) { tb.pressed.erase(commandId); }

// Button -1 sets the state of the whole bar and drops the single entries; later single calls
// override it again. After (-1, 1) and (7, 0), button 7 is enabled and the others are disabled.
WIN32_API void DisabledToolBar(int button, int disabled) {
  if (button == -1) {
    tb.disabled.clear();
    tb.allDisabled = disabled != 0;
    return;
  }
  tb.disabled[button] = disabled != 0;
}

WIN32_API void SetEnabledToolBar(int flag) { (void)flag; }
WIN32_API void EnableIcon(int flag) { (void)flag; }

WIN32_API int DrawcoreToolbarPressed(int commandId) {
  auto it = tb.pressed.find(commandId);
  return it != tb.pressed.end() && it->second;
}

WIN32_API HCURSOR DrawcorePointInputCursor(void) { return c.inputCursor; }

WIN32_API int DrawcoreToolbarDisabled(int commandId) {
  auto it = tb.disabled.find(commandId);
  return it != tb.disabled.end() ? it->second : tb.allDisabled;
}

// ---- The script ----

WIN32_API void DrawcoreQueueMove(double x, double y) { Queue({EventKind::Move, {x, y}, 0}); }
WIN32_API void DrawcoreQueueClick(double x, double y) { Queue({EventKind::Click, {x, y}, 0}); }
WIN32_API void DrawcoreQueueRightClick(void) { Queue({EventKind::RightClick, {}, 0}); }
WIN32_API void DrawcoreQueueEscape(void) { Queue({EventKind::Escape, {}, 0}); }
WIN32_API void DrawcoreQueueKey(int code) { Queue({EventKind::Key, {}, code}); }

// Parses the whole text before queuing anything, so a bad line leaves the queue unchanged. The
// result is the number of events, or minus the number of the bad line, with blank and comment
// lines counted: "move 1 2" followed by "clik 3 4" gives -2.
WIN32_API int DrawcoreQueueScript(const char* text) {
  if (!text) return 0;
  std::vector<Event> parsed;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    Event e{EventKind::Move, {}, 0};
    bool ok = true;
    if (word == "move" || word == "click") {
      e.kind = word == "move" ? EventKind::Move : EventKind::Click;
      ok = static_cast<bool>(words >> e.at.x >> e.at.y);
    } else if (word == "right") {
      e.kind = EventKind::RightClick;
    } else if (word == "escape") {
      e.kind = EventKind::Escape;
    } else if (word == "key") {
      e.kind = EventKind::Key;
      ok = static_cast<bool>(words >> e.code);
    } else {
      ok = false;
    }
    std::string rest;
    // Text behind the arguments is allowed only as a comment: "click 3 4 # corner" passes, "click
    // 3 4 5" does not.
    if (!ok || (words >> rest && rest[0] != '#')) return -number;
    parsed.push_back(e);
  }
  for (const Event& e : parsed) Queue(e);
  return (int)parsed.size();
}

// Runs the queued events in order, and those queued meanwhile; not from inside a step.
WIN32_API int DrawcoreRunScript(void) {
  if (c.runningScript || c.inStep) return 0;
  c.runningScript = true;
  int n = 0;
  while (!c.events.empty()) {
    Event e = c.events.front();
    // Taken off the queue before it is handled, so a step that asks DrawcorePendingEvents does not
    // count its own event.
    c.events.pop_front();
    Dispatch(e);
    ++n;
  }
  c.runningScript = false;
  return n;
}

WIN32_API int DrawcorePendingEvents(void) { return (int)c.events.size(); }
WIN32_API int DrawcoreIsCommandRunning(void) { return c.active ? 1 : 0; }

// ---- A module window's input and edit menu ----

WIN32_API LRESULT MenuWndProc(HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  (void)target;
  (void)lParam;
  if (c.inStep) return 0;
  if (message == WM_KEYDOWN)
    Dispatch(wParam == VK_ESCAPE ? Event{EventKind::Escape, {}, 0} : Event{EventKind::Key, {}, static_cast<int>(wParam)});
  else if (message == WM_RBUTTONDOWN)
    Dispatch({EventKind::RightClick, {}, 0});
  return 0;
}

WIN32_API int CheckCommandRepeat(HMENU menu, int flag) {
  (void)flag;
  const int n = menu ? GetMenuItemCount(menu) : 0;
  for (int at = 0; at < n; ++at) {
    // Submenus are passed over; the entry looked for is the command with id 1015.
    if (GetSubMenu(menu, at) || GetMenuItemID(menu, at) != 1015) continue;
    char text[128] = {0};
    // The caption is read before the entry is deleted, because the new entry at the same position
    // takes it over.
    GetMenuStringA(menu, static_cast<UINT>(at), text, sizeof text, MF_BYPOSITION);
    const ApplDllVezMu* host = Host();
    const int last = host ? host->last_command : 0;
    const bool repeatable = last > 0 && last != 105 && last != 1015;
    DeleteMenu(menu, static_cast<UINT>(at), MF_BYPOSITION);
    InsertMenuA(menu, static_cast<UINT>(at), MF_BYPOSITION | MF_STRING | (repeatable ? MF_ENABLED : MF_GRAYED), 1015, text);
    return 1;
  }
  return 0;
}
