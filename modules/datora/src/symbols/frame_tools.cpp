/*
 * Runs the mouse tools that draw a symbol frame's rectangle, set or remove its connection points
 * and place its captions, and the name caption of an arrangement record. A start function sets the
 * snap, queues its steps with ProcessItem and hands over to CommandProcessing; the steps then
 * receive the points and change the shared work record. Points and rectangles are turned back from
 * the view they were drawn in and out again into all four views, while a caption is placed in the
 * current view alone. The rubber bands share one remembered shape, and the caption tools one state
 * with a backup of the record to restore on cancel.
 */
#include "symbols/frame_tools.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/masterdata/data_system_state.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/view_turning.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/datora_state.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

constexpr int kRectangleCommand = 20117;
constexpr int kPointCommand = 20115;
constexpr int kFirstCornerPrompt = 123, kSecondCornerPrompt = 122, kPointPrompt = 124;
constexpr int kTooManyPointsMessage = 204;
// Corners and points snapped to the same step can share exact coordinates, which the border test
// of CheckFrameConnectionPoints depends on.
constexpr double kPointSnap = 5.0;
constexpr double kMarkerRadius = 0.75;
constexpr double kPickReach = 0.5;
constexpr float kCaptionDistance = 1.0f;

// A variant outside 0..3 counts as view 0, so the result can index the four-view arrays directly.
int CurrentView() {
  const int v = common::CurrentFrameVariant();
  return v >= 0 && v <= 3 ? v : 0;
}

DrawingSettingsBlock* Settings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

// The point tools snap to 5.0; the host takes a new step only with its point-input mode again.
void SetPointSnap() {
  if (DrawingSettingsBlock* s = Settings()) {
    s->gridStepX = s->gridStepY = kPointSnap;
    PointInputModEcho(s->pointMode);
  }
}

void MarkHostChanged() {
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
}

void Redraw() {
  if (Editor().window) InvalidateRect(Editor().window, nullptr, TRUE);
}

// ---- Rubber bands ----

struct RubberShape {
  bool drawn = false;
  DrawPoint a = {0, 0};
  DrawPoint b = {0, 0};
};
// One shape serves every rubber band; markers and captions use only its first point. The start
// functions and fixing steps reset drawn, so that an erase call does not draw a shape left by an
// earlier tool.
RubberShape& LastRubber() {
  static RubberShape shape;
  return shape;
}

void DrawRectangleShape(const DrawPoint& p, const DrawPoint& r) {
  const DataSystemStateRecord& state = common::DataSystemState();
  // The outline closes on its starting corner: p (0, 0) and r (10, 5) give (10, 5), (10, 0), (0,
  // 0), (0, 5), (10, 5).
  const DrawPoint outline[5] = {{r.x, r.y}, {r.x, p.y}, {p.x, p.y}, {p.x, r.y}, {r.x, r.y}};
  SetLine(&state.frameLine, 5, outline);
  SetBrush(&state.frameBrush);
  FillLineDraw(1);
  LineDraw(1);
}

void DrawMarkerShape(const DrawPoint& at) {
  const DataSystemStateRecord& state = common::DataSystemState();
  const DrawPoint circle[4] = {{at.x + kMarkerRadius, at.y + kMarkerRadius},
                               {at.x - kMarkerRadius, at.y - kMarkerRadius},
                               {at.x + kMarkerRadius, 0},
                               {at.x + kMarkerRadius, 0}};
  SetArc(&state.arcStyle, circle);
  ArcDraw(1);
}

// Flags 4: the shape drawn last is drawn again (the host's rubber drawing takes it away); 2: the
// shape for the rubber point; neither: the cursor code is reported.
void FrameRectangleRubber(int flags) {
  RubberShape& last = LastRubber();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.018");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    // The remembered points are used because the rubber point may have moved since the shape was
    // drawn; only the same shape in the same place takes it away.
    if (last.drawn) DrawRectangleShape(last.a, last.b);
    last.drawn = false;
    return;
  }
  rubber_no(0);
  DrawPoint first = {0, 0}, rubber = {0, 0};
  GetPoint(&first);
  GetRubPoint(&rubber);
  DrawRectangleShape(first, rubber);
  last = {true, first, rubber};
}

void ConnectionPointRubber(int flags) {
  RubberShape& last = LastRubber();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.019");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (last.drawn) DrawMarkerShape(last.a);
    last.drawn = false;
    return;
  }
  rubber_no(0);
  DrawPoint rubber = {0, 0};
  GetRubPoint(&rubber);
  DrawMarkerShape(rubber);
  last = {true, rubber, rubber};
}

// ---- Fixing steps ----

void FrameRectangleStep() {
  SymbolEditorState& e = Editor();
  DrawingSettingsBlock* s = Settings();
  DrawPoint second = {0, 0};
  const int code = GetPoint(&second);
  LastRubber().drawn = false;
  ProcessClear();
  // The first corner was fixed by an earlier step of the chain and is the last but one input
  // point, so fewer than two points leave the frame as it was. Any other input code also ends the
  // tool without a change.
  if (code == DC_INPUT_POINT && s && s->inputPointCount >= 2) {
    const DrawPoint first = s->inputPoints[s->inputPointCount - 2];
    SetFrameRectangle(common::FrameWorkRecord(), CurrentView(), first.x, first.y, second.x, second.y);
    e.SymbolDataChanged = true;
    MarkHostChanged();
    Redraw();
  }
  EnabledToolBarAll();
}

void ConnectionPointStep() {
  SymbolEditorState& e = Editor();
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  LastRubber().drawn = false;
  ProcessClear();
  if (code != DC_INPUT_POINT) {
    EnabledToolBarAll();
    return;
  }
  // A new point's number starts with the text position of the terminal name style; it can be
  // changed later with the caption tool.
  const int16_t textPosition = common::TextStyleSizeCode(common::DataSystemState().terminalNameStyle);
  // One click both adds and removes: on an existing point it deletes, elsewhere it adds. The tool
  // also starts again after the message that the points are full, since deleting still works then.
  switch (EditFrameConnectionPoint(common::FrameWorkRecord(), CurrentView(), at.x, at.y, textPosition)) {
    case kPointsFull:
      StrovanBoxQuestion(e.window, Resources(), kTooManyPointsMessage, nullptr, 16, 0);
      break;
    default:
      e.SymbolDataChanged = e.SymbolGraphicsChanged = true;
      break;
  }
  Redraw();
  // The tool goes on until the user escapes from its point input.
  StartConnectionPointTool();
}

TextPlacement Caption(float x, float y, float angle, int16_t textPosition) {
  TextPlacement p;
  p.x = x;
  p.y = y;
  p.angle = angle;
  p.sizeCode = textPosition;
  return p;
}

// ---- Captions ----

constexpr int kPickPrompt = 125, kPlacePrompt = 126;
// These tables are indexed by -caption - 1, so caption -1 takes entry 0 and caption -3 entry 2.
// Connection points have captions from 0 up and must be sorted out before the tables are used.
constexpr int kCaptionPrompts[3] = {127, 317, 318};
constexpr char kCaptionCodes[3][8] = {"030.020", "030.022", "030.023"};
constexpr int kCaptionCommands[3] = {20114, 20113, 20118};
constexpr int kCaptionCommand = 20116;
constexpr int kNamePrompt = 127;
constexpr char kNameCode[] = "030.021";
constexpr double kCaptionSnap = 0.5;
constexpr int kAngleText0 = 128, kAngleText90 = 129;
// The control numbers run on without a gap: the preview is 2050 and the anchors 2051 to 2059, so
// an anchor's number less 2051 is the text position it stands for.
constexpr int kTurnButton = 1501, kAngleText = 1502, kAgainButton = 1503, kPreview = 2050, kFirstAnchor = 2051;
constexpr int kAnchors = 9;
constexpr int kCaptionHelpTopic = 104;

// One set for every caption tool: the caption being placed (a frame's, or the arrangement
// record's name caption), its working angle and text position, and the record as the tool found it.
struct CaptionToolState {
  // Negative for one of the frame's own captions, otherwise the 0-based index of a connection
  // point. It has no meaning while arrangement is set.
  int caption = kCaption1;
  bool arrangement = false;
  ArrangementToolOwner owner;  // the arrangement caption's editor
  float angle = 0;
  int16_t position = 0;
  // Set by the dialog's "again" button, which ends with IDOK just as OK does; this flag tells the
  // two apart.
  bool again = false;
  SymbolFrameRecord backup;
  ArrangementRecord arrangementBackup;
};
CaptionToolState& CaptionTool() {
  static CaptionToolState state;
  return state;
}

// The fields have a fixed width and may be filled to the last byte without a closing zero, so the
// length is bounded by the width.
std::string Field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

HWND CaptionWindow() { return CaptionTool().arrangement ? CaptionTool().owner.window : Editor().window; }

void RedrawCaptionWindow() {
  if (HWND w = CaptionWindow()) InvalidateRect(w, nullptr, TRUE);
}

// The placement of the caption being placed: a frame caption's in the current view, or the
// arrangement record's name caption. False for a connection point no longer in use.
bool CurrentPlacement(TextPlacement* out) {
  const CaptionToolState& t = CaptionTool();
  if (t.arrangement) {
    const ArrangementRecord& r = common::CurrentArrangement();
    *out = Caption(r.textX, r.textY, r.textAngle, r.textSizeCode);
    return true;
  }
  // A null placement leaves *out untouched, so callers test the result unless the caption is known
  // to exist.
  const TextPlacement* p = FrameCaptionPlacement(common::FrameWorkRecord(), t.caption, CurrentView());
  if (p) *out = *p;
  return p != nullptr;
}

void StorePlacement(const TextPlacement& p) {
  const CaptionToolState& t = CaptionTool();
  if (t.arrangement) {
    ArrangementRecord& r = common::CurrentArrangement();
    r.textX = p.x;
    r.textY = p.y;
    r.textAngle = p.angle;
    r.textSizeCode = p.sizeCode;
  } else if (TextPlacement* placed = FrameCaptionPlacement(common::FrameWorkRecord(), t.caption, CurrentView())) {
    *placed = p;
  }
}

// The caption's text and style from the data graphics state.
void CaptionTextAndStyle(std::string* text, TextStyleData* style) {
  const DataSystemStateRecord& st = common::DataSystemState();
  const CaptionToolState& t = CaptionTool();
  if (t.arrangement) {
    *text = Field(st.arrangementText, sizeof st.arrangementText);
    *style = st.arrangementTextStyle;
  } else if (t.caption >= 0) {
    char number[16];
    // Numbers shown start at 1: the connection point at index 4 reads ":5" plus the suffix.
    snprintf(number, sizeof number, ":%i", t.caption + 1);
    *text = number + Field(st.terminalSuffix, sizeof st.terminalSuffix);
    *style = st.terminalNameStyle;
  } else if (t.caption == kCaption1) {
    *text = Field(st.deviceSignSample, sizeof st.deviceSignSample);
    *style = st.deviceSignStyle;
  } else if (t.caption == kCaption2) {
    *text = Field(st.pageReferencePrefix, sizeof st.pageReferencePrefix) + "24" +
            Field(st.pageReferenceSuffix, sizeof st.pageReferenceSuffix);
    *style = st.pageReferenceStyle;
  } else {
    *text = Field(st.freeTextSample, sizeof st.freeTextSample);
    *style = st.freeTextStyle;
  }
}

// Draws (or with erase takes away) the caption at a point with an angle and text position.
void DrawCaptionAt(double x, double y, float angle, int16_t position, bool erase) {
  std::string text;
  TextStyleData style;
  CaptionTextAndStyle(&text, &style);
  style.TextDirection = angle;
  common::SetTextStyleSizeCode(&style, position);
  const DrawPoint at = {x, y};
  if (erase) set_draw_maszk(0);
  SetText(&style, static_cast<int>(text.size()), &at, text.c_str());
  TextDraw(1);
  // The mask goes back to 1 after an erase, so that what is drawn next is not drawn with the
  // erasing mask.
  if (erase) set_draw_maszk(1);
}

void DrawPlacedCaption(bool erase) {
  TextPlacement p;
  if (CurrentPlacement(&p)) DrawCaptionAt(p.x, p.y, p.angle, p.sizeCode, erase);
}

void SetCaptionSnap(double step) {
  if (DrawingSettingsBlock* s = Settings()) {
    s->gridStepX = s->gridStepY = step;
    PointInputModEcho(s->pointMode);
  }
}

void CaptionRubber(int flags) {
  RubberShape& last = LastRubber();
  const CaptionToolState& t = CaptionTool();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    // A connection point's number has no cursor code of its own.
    if (t.arrangement) GumiModHiba(kNameCode);
    else if (t.caption < 0) GumiModHiba(kCaptionCodes[-t.caption - 1]);
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    // Not an erase by mask: as with the other rubber bands, the same caption is drawn a second
    // time. The angle and text position must therefore not change between the two drawings.
    if (last.drawn) DrawCaptionAt(last.a.x, last.a.y, t.angle, t.position, false);
    last.drawn = false;
    return;
  }
  rubber_no(0);
  DrawPoint rubber = {0, 0};
  GetRubPoint(&rubber);
  DrawCaptionAt(rubber.x, rubber.y, t.angle, t.position, false);
  last = {true, rubber, rubber};
}

void CaptionFixStep();

// The placement chain of the current caption: its rubber band and the fixing step.
void StartCaptionPlacement() {
  const CaptionToolState& t = CaptionTool();
  TextPlacement p;
  if (DrawingSettingsBlock* s = Settings())
    if (CurrentPlacement(&p)) s->rubberOrigin = {p.x, p.y};
  LastRubber().drawn = false;
  ProcessClear();
  const int prompt = t.arrangement ? kNamePrompt : t.caption >= 0 ? kPlacePrompt : kCaptionPrompts[-t.caption - 1];
  // No escape step is queued here, unlike in the other chains. CaptionFixStep receives the escape
  // itself, because it has to restore the backup and draw the erased caption again.
  ProcessItem(CaptionFixStep, CaptionRubber, prompt, Resources(), 0);
  PressedToolBar(t.arrangement ? kArrangementNameCaptionCommand
                               : t.caption >= 0 ? kCaptionCommand : kCaptionCommands[-t.caption - 1]);
  CommandProcessing();
}

// The record as the tool found it: the caption drawn again there, a frame's point snap back.
void EndCaptionWithBackup() {
  const CaptionToolState& t = CaptionTool();
  // The record is restored before the drawing, so the caption appears in its old place. The
  // arrangement tool gets no snap reset because it did not change the snap when it started.
  if (t.arrangement) common::CurrentArrangement() = t.arrangementBackup;
  else common::FrameWorkRecord() = t.backup;
  DrawPlacedCaption(false);
  if (!t.arrangement) SetCaptionSnap(kPointSnap);
  ProcessClear();
  EnabledToolBarAll();
  RedrawCaptionWindow();
}

// A placed and accepted caption: the editor learns of the change; a connection point's number
// tool starts again for the next number, the others end.
void AcceptCaption() {
  const CaptionToolState& t = CaptionTool();
  if (t.arrangement) {
    if (t.owner.recordChanged) t.owner.recordChanged();
    MarkHostChanged();
    RedrawCaptionWindow();
    EnabledToolBarAll();
    return;
  }
  SymbolEditorState& e = Editor();
  e.SymbolDataChanged = e.SymbolGraphicsChanged = true;
  Redraw();
  if (t.caption >= 0) {
    // The restart takes a new backup that includes the number just accepted, so a later cancel
    // undoes only the number placed after it.
    StartConnectionCaptionTool();
    return;
  }
  SetCaptionSnap(kPointSnap);
  EnabledToolBarAll();
}

void CaptionFixStep() {
  CaptionToolState& t = CaptionTool();
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  LastRubber().drawn = false;
  ProcessClear();
  TextPlacement p;
  if (code == DC_INPUT_FINISH || code == 3 || code == DC_INPUT_ESCAPE || !CurrentPlacement(&p)) {
    EndCaptionWithBackup();
    return;
  }
  p.x = static_cast<float>(at.x);
  p.y = static_cast<float>(at.y);
  // Stored and drawn before the dialog opens, since the dialog's buttons turn the caption through
  // the record. The x and y come from the new point; the angle and text position stay as they
  // were.
  StorePlacement(p);
  DrawPlacedCaption(false);
  t.again = false;
  const INT_PTR answer = DialogBoxParamA(Resources(), "FeliratForgatBox", CaptionWindow(), CaptionTurnDlgProc, 0);
  if (answer == IDOK && t.again) {
    // Placing again keeps what was turned in the dialog: angle and position pass from the record
    // to the rubber band. The backup stays that of the tool's start, so a cancel in a later round
    // still returns to the original caption.
    DrawPlacedCaption(true);
    if (CurrentPlacement(&p)) {
      t.angle = p.angle;
      t.position = p.sizeCode;
    }
    StartCaptionPlacement();
    return;
  }
  if (answer == IDOK) {
    AcceptCaption();
    return;
  }
  // The new caption must be erased while the record still holds its place; once the backup is
  // back, that place is lost.
  DrawPlacedCaption(true);
  EndCaptionWithBackup();
}

// The pick of a connection point's number: a miss beeps and picks again.
void CaptionPickStep() {
  CaptionToolState& t = CaptionTool();
  DrawPoint at = {0, 0};
  const int code = GetPoint(&at);
  ProcessClear();
  if (code != DC_INPUT_POINT) {
    EnabledToolBarAll();
    return;
  }
  const int found = FindFrameConnectionPoint(common::FrameWorkRecord(), CurrentView(), at.x, at.y);
  if (found < 0) {
    MessageBeep(0);
    StartConnectionCaptionTool();
    return;
  }
  t.caption = found;
  TextPlacement p;
  // Cannot fail here: the search returns only points in use, and those have a placement.
  CurrentPlacement(&p);
  DrawPlacedCaption(true);
  t.angle = p.angle;
  t.position = p.sizeCode;
  // The pick ran with the snap of 5.0 on which points are set; the caption itself is placed in
  // finer steps of 0.5.
  SetCaptionSnap(kCaptionSnap);
  StartCaptionPlacement();
}

// The placement being turned in the dialog: erased, changed, drawn again.
void ChangeCaption(HWND dialog, float angle, int16_t position) {
  CaptionToolState& t = CaptionTool();
  TextPlacement p;
  if (!CurrentPlacement(&p)) return;
  // Erased with the old angle and position, before the new ones are stored; in the other order the
  // old drawing would stay on the screen.
  DrawPlacedCaption(true);
  t.angle = p.angle = angle;
  t.position = p.sizeCode = position;
  StorePlacement(p);
  DrawPlacedCaption(false);
  char text[100] = {0};
  LoadStringA(Resources(), angle == 0 ? kAngleText0 : kAngleText90, text, sizeof text);
  SetDlgItemTextA(dialog, kAngleText, text);
  // The loop includes kAnchors, so it repaints ten controls, the preview and the nine anchors, and
  // the black mark moves to the new position.
  for (int i = 0; i <= kAnchors; ++i) InvalidateRect(GetDlgItem(dialog, kPreview + i), nullptr, TRUE);
}

void PaintCaptionControl(const DRAWITEMSTRUCT* item) {
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  if (static_cast<int>(item->CtlID) == kPreview) {
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, dotted);
    const int midX = (r.left + r.right) / 2, midY = (r.top + r.bottom) / 2;
    MoveToEx(dc, r.left, midY, nullptr);
    LineTo(dc, r.right, midY);
    MoveToEx(dc, midX, r.top, nullptr);
    LineTo(dc, midX, r.bottom);
    // The old pen goes back before the dotted one is deleted, since a GDI object must not be
    // deleted while it is selected into a device context.
    SelectObject(dc, old);
    DeleteObject(dotted);
    return;
  }
  // Position 4 blackens control 2051 + 4 = 2055. A position outside 0..8 leaves all nine white.
  const bool current = static_cast<int>(item->CtlID) - kFirstAnchor == CaptionTool().position;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(current ? BLACK_BRUSH : WHITE_BRUSH)));
  FrameRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace

// The result points into the frame, so changes through it are changes of the record. Do not keep
// it across a deletion of a connection point, which moves the later points down. A view outside
// 0..3 counts as 0, and a connection point not in use gives null.
TextPlacement* FrameCaptionPlacement(SymbolFrameRecord& frame, int caption, int view) {
  if (view < 0 || view > 3) view = 0;
  if (caption == kCaption1) return &frame.deviceSign[view];
  if (caption == kCaption2) return &frame.pageReference[view];
  if (caption == kCaption3) return &frame.freeText[view];
  if (caption >= 0 && caption < kMostFramePoints && caption < frame.connectPointCount) return &frame.connectPoints[caption].name[view];
  return nullptr;
}

void StartConnectionCaptionTool() {
  CaptionToolState& t = CaptionTool();
  t.arrangement = false;
  // The backup is taken before the pick, so it holds the record before the chosen number is moved.
  // The caption is set only once the pick has found a point.
  t.backup = common::FrameWorkRecord();
  SetCaptionSnap(kPointSnap);
  if (DrawingSettingsBlock* s = Settings()) s->rubberOrigin = {0, 0};
  ProcessClear();
  ProcessItem(CaptionPickStep, nullptr, kPickPrompt, Resources(), 11);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  PressedToolBar(kCaptionCommand);
  CommandProcessing();
}

void StartFrameCaptionTool(int caption) {
  if (caption < kCaption3 || caption > kCaption1) return;
  CaptionToolState& t = CaptionTool();
  t.arrangement = false;
  t.backup = common::FrameWorkRecord();
  // Set before CurrentPlacement, which looks the placement up by it. The caption is then erased
  // from its old place, so that only the one on the cursor is seen while it is being placed.
  t.caption = caption;
  TextPlacement p;
  CurrentPlacement(&p);
  t.angle = p.angle;
  t.position = p.sizeCode;
  SetCaptionSnap(kCaptionSnap);
  DrawPlacedCaption(true);
  StartCaptionPlacement();
}

void StartArrangementNameCaptionTool(const ArrangementToolOwner& owner) {
  if (owner.kind != 4 && owner.kind != 5) return;
  CaptionToolState& t = CaptionTool();
  t.arrangement = true;
  // The owner is kept until the tool ends: its window is redrawn and is the dialog's parent, and
  // its recordChanged is called on acceptance. Both must stay usable after this function has
  // returned.
  t.owner = owner;
  t.arrangementBackup = common::CurrentArrangement();
  TextPlacement p;
  CurrentPlacement(&p);
  t.angle = p.angle;
  t.position = p.sizeCode;
  // The snap stays the editor's.
  DrawPlacedCaption(true);
  StartCaptionPlacement();
}

bool RunArrangementNameCaptionTool(const ArrangementToolOwner& owner) {
  if (owner.kind != 4 && owner.kind != 5) return false;
  // The running command goes first, because the start overwrites the caption state that a caption
  // tool still in progress would be using.
  DesignationWindowClear(0);
  DestroyRunningCommand();
  StartArrangementNameCaptionTool(owner);
  return true;
}

INT_PTR CALLBACK CaptionTurnDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  CaptionToolState& t = CaptionTool();
  switch (message) {
    case WM_INITDIALOG: {
      char text[100] = {0};
      LoadStringA(Resources(), t.angle == 0 ? kAngleText0 : kAngleText90, text, sizeof text);
      SetDlgItemTextA(dialog, kAngleText, text);
      RECT ok;
      // The cursor is put on the OK button, so a further click accepts the caption as placed.
      if (GetWindowRect(GetDlgItem(dialog, IDOK), &ok)) SetCursorPos((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == kTurnButton) {
        // Switches between 0 and 90 degrees; any other stored angle goes to 0 on the first press.
        ChangeCaption(dialog, t.angle == 0 ? 90.0f : 0.0f, t.position);
      } else if (id >= kFirstAnchor && id < kFirstAnchor + kAnchors) {
        ChangeCaption(dialog, t.angle, static_cast<int16_t>(id - kFirstAnchor));
      } else if (id == kAgainButton) {
        t.again = true;
        EndDialog(dialog, IDOK);
      } else if (id == IDOK) {
        EndDialog(dialog, IDOK);
      } else if (id == IDCANCEL) {
        EndDialog(dialog, 0);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || static_cast<int>(item->CtlID) < kPreview || static_cast<int>(item->CtlID) > kPreview + kAnchors) return FALSE;
      PaintCaptionControl(item);
      return TRUE;
    }
    case WM_HELP:
      dialogmodule::OpenModuleHelpTopic(kCaptionHelpTopic);
      return TRUE;
    default:
      return FALSE;
  }
}

int FindFrameConnectionPoint(const SymbolFrameRecord& frame, int view, double x, double y) {
  if (view < 0 || view > 3) view = 0;
  int count = frame.connectPointCount;
  if (count < 0) count = 0;
  if (count > kMostFramePoints) count = kMostFramePoints;
  int found = -1;
  for (int i = 0; i < count; ++i) {
    const double px = frame.connectPoints[i].position[view][0], py = frame.connectPoints[i].position[view][1];
    // The reach is an open square of 0.5 to each side: for a point at (10, 5) a click at (10.4,
    // 5.2) hits and one at (10.5, 5) misses. The search does not stop at a hit, so of overlapping
    // points the one added last is found.
    if (px - kPickReach < x && x < px + kPickReach && py - kPickReach < y && y < py + kPickReach) found = i;
  }
  return found;
}

void SetFrameRectangle(SymbolFrameRecord& frame, int view, double x1, double y1, double x2, double y2) {
  common::UnrotatePointByView(view, &x1, &y1);
  common::UnrotatePointByView(view, &x2, &y2);
  for (int v = 0; v < 4; ++v) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    common::RotatePointByView(v, x1, y1, &ax, &ay);
    common::RotatePointByView(v, x2, y2, &bx, &by);
    // Turning can exchange the sides, so they are sorted again for each view. If a turn takes the
    // corners to (0, 0) and (-20, 10), left becomes -20, right 0, lower 0 and upper 10. This also
    // makes the order in which the corners were clicked irrelevant.
    frame.frame.left[v] = static_cast<float>(ax < bx ? ax : bx);
    frame.frame.right[v] = static_cast<float>(ax < bx ? bx : ax);
    frame.frame.lower[v] = static_cast<float>(ay < by ? ay : by);
    frame.frame.upper[v] = static_cast<float>(ay < by ? by : ay);
  }
}

PointEdit EditFrameConnectionPoint(SymbolFrameRecord& frame, int view, double x, double y, int16_t textPosition) {
  // The cut count is written back into the record, so the indexes below stay inside the array even
  // after a damaged record was read.
  if (frame.connectPointCount < 0) frame.connectPointCount = 0;
  if (frame.connectPointCount > kMostFramePoints) frame.connectPointCount = kMostFramePoints;
  const int count = frame.connectPointCount;
  const int hit = FindFrameConnectionPoint(frame, view, x, y);
  if (hit >= 0) {
    // With 5 points and a hit at index 1, points 2 to 4 move to 1 to 3 and index 4 is cleared.
    // Numbers follow the index, so the point that read ":3" now reads ":2"; its captions move
    // along with it.
    for (int i = hit; i + 1 < count; ++i) frame.connectPoints[i] = frame.connectPoints[i + 1];
    memset(&frame.connectPoints[count - 1], 0, sizeof frame.connectPoints[0]);
    frame.connectPointCount = static_cast<int16_t>(count - 1);
    return kPointDeleted;
  }
  // Tested after the search, so that a full frame still lets points be deleted.
  if (count >= kMostFramePoints) return kPointsFull;
  // The search above compares in the view's own coordinates, so the point is turned back only now,
  // when it is to be spread over all views.
  common::UnrotatePointByView(view, &x, &y);
  FrameConnectPoint& point = frame.connectPoints[count];
  memset(&point, 0, sizeof point);
  for (int v = 0; v < 4; ++v) {
    double vx = 0, vy = 0;
    common::RotatePointByView(v, x, y, &vx, &vy);
    const float fx = static_cast<float>(vx), fy = static_cast<float>(vy);
    point.position[v][0] = fx;
    point.position[v][1] = fy;
    // Views 0 and 2 carry the number right of the point, views 1 and 3 above it, turned.
    point.name[v] = v % 2 == 0 ? Caption(fx + kCaptionDistance, fy, 0, textPosition)
                               : Caption(fx, fy + kCaptionDistance, 90, textPosition);
  }
  frame.connectPointCount = static_cast<int16_t>(count + 1);
  return kPointAdded;
}

void StartFrameRectangleTool() {
  const SymbolFrameRecord& frame = common::FrameWorkRecord();
  const int view = CurrentView();
  SetPointSnap();
  // The rubber origin starts at the present frame's lower left corner in the current view.
  if (DrawingSettingsBlock* s = Settings()) s->rubberOrigin = {frame.frame.left[view], frame.frame.lower[view]};
  SetBrush(&common::DataSystemState().frameBrush);
  LastRubber().drawn = false;
  ProcessClear();
  ProcessItem(Point, nullptr, kFirstCornerPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  // The order of the items is the order of the inputs: first corner, escape handling, then the
  // second corner with its rubber band. FrameRectangleStep counts on the first corner being
  // recorded by then.
  ProcessItem(FrameRectangleStep, FrameRectangleRubber, kSecondCornerPrompt, Resources(), 0);
  PressedToolBar(kRectangleCommand);
  CommandProcessing();
}

void StartConnectionPointTool() {
  // Set on every start, since ConnectionPointStep comes back here after each point.
  SetPointSnap();
  LastRubber().drawn = false;
  ProcessClear();
  ProcessItem(ConnectionPointStep, ConnectionPointRubber, kPointPrompt, Resources(), 0);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  PressedToolBar(kPointCommand);
  CommandProcessing();
}

}  // namespace datora
