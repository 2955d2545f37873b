// Field frames (13612) and field borders (13613) with their labels: the field is chosen in the
// field dialog, a frame is a closed rectangle of two corners, a border a polyline; the label is the
// text "=" + the field's name placed at a click. Each element restarts the command for the next.
#include <string.h>

#include <drawcore.h>

#include "common/lists/field_groups.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "drawing_commands.h"
#include "drawing_kit.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

constexpr int kFieldFrameCommand = 13612;
constexpr int kFieldBorderCommand = 13613;
constexpr int kFieldFrameFirstCornerPrompt = 591, kFieldFrameSecondCornerPrompt = 592, kFieldLabelPrompt = 593;
constexpr int kBorderFirstPointPrompt = 594, kBorderNextPointPrompt = 595;
constexpr int kFieldLabelMessageLine = 114;
constexpr int kFramesOnly = 1, kLabelOnly = 2;
// Inputs of the border step besides a point that take the border's first point as the point:
// 102 goes on, 103 finishes as the finish does, 104 as the restart does.
constexpr int kClosePointInput = 102, kCloseFinishInput = 103, kCloseRestartInput = 104;

struct FieldLabelCommandState {
  int command = kFieldFrameCommand;
  LineStyleData savedLine{};      // the host's line style the command found
  TextStyleData savedPending{};   // the host's pending text style the label step found
};
FieldLabelCommandState& FieldLabelState() {
  static FieldLabelCommandState state;
  return state;
}

bool FieldLabelKeyHeld(int key) { return (GetKeyState(key) & 0x8000) != 0; }

void SetFieldLabelCommandBits(uint32_t set, uint32_t clear = 0) {
  if (ApplDllVezMu* host = HostRecord())
    host->menu_state_bits = static_cast<int32_t>((static_cast<uint32_t>(host->menu_state_bits) & ~clear) | set);
}

void SetFieldBorderRestartStatus() {
  if (ApplDllVezMu* host = HostRecord()) host->status_word |= 2;
}

void KeepFieldFrameStyle() {
  if (ProjectSettingsRecord* settings = ProjectSettings())
    TakeStyleIntoSlot(&settings->field_frame_line_style, Drawing()->currentLineStyle);
}

void RestoreFieldFrameLineStyle() { Drawing()->currentLineStyle = FieldLabelState().savedLine; }

// "=" and the chosen field's name (the project's field table, 17 bytes a field) into the host's
// text buffer; the label's style becomes the text style to write and the pending one.
void PrepareFieldLabel() {
  DrawingSettingsBlock* s = Drawing();
  const int field = LastLabelField();
  char name[18] = {0};
  if (field >= 1 && field <= 255) memcpy(name, common::Stores().fieldTable.field_ids[field - 1], 17);
  memset(s->elementText, 0, sizeof s->elementText);
  s->elementText[0] = '=';
  const size_t length = strnlen(name, sizeof name - 1);
  memcpy(s->elementText + 1, name, length);
  s->elementTextLength = static_cast<int32_t>(length + 1);
  FieldLabelState().savedPending = s->currentTextStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) {
    s->elementTextStyle = settings->field_label_text_style;
    s->currentTextStyle = settings->field_label_text_style;
  }
}

// The label's chain: the text follows the pointer until a click places it.
void StartLabelChain(uint32_t bit) {
  ProcessClear();
  PressedToolBar(FieldLabelState().command);
  PrepareFieldLabel();
  ProcessItem(FieldLabelTextStep, rubber_text, kFieldLabelPrompt, ModuleResources(), 0);
  SetFieldLabelCommandBits(bit, 1u);
  CommandProcessing();
}

// The field for the labels chosen in the field dialog, the last one preselected (made the
// project's current field for the dialog only). False when cancelled.
bool ChooseLabelField() {
  ProjectSettingsRecord* settings = ProjectSettings();
  const uint8_t current = settings ? settings->current_field : 0;
  if (settings && LastLabelField() > 0) settings->current_field = static_cast<uint8_t>(LastLabelField());
  const int field = SelectFieldDialog(HostRecord() ? HostRecord()->main_window : nullptr, 0, 0, LastLabelField());
  if (settings) settings->current_field = current;
  if (field <= 0) return false;
  LastLabelField() = field;
  return true;
}

// The border so far written, its buffer emptied and the line style put back; then the label, or
// (for frames only, or when asked) the next border.
void FinishFieldBorder(bool label) {
  DrawingSettingsBlock* s = Drawing();
  KeepFieldFrameStyle();
  if (s->inputPointCount > 1) WriteBufferedLine(0, false);
  s->inputPointCount = 0;
  RestoreFieldFrameLineStyle();
  if (label && FieldLabelMode() != kFramesOnly) {
    StartLabelChain(1u << 2);
    return;
  }
  SetFieldBorderRestartStatus();
  StartFieldBorderLine();
}

}  // namespace

int& FieldLabelMode() {
  static int mode = 0;
  return mode;
}

int& LastLabelField() {
  static int field = 0;
  return field;
}

void StartFieldLabelCommand(int command, int first) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  if (first) {
    if (FieldLabelKeyHeld(VK_SPACE))
      FieldLabelMode() = kFramesOnly;
    else if (FieldLabelKeyHeld(VK_SHIFT) || FieldLabelKeyHeld(VK_CONTROL))
      FieldLabelMode() = kLabelOnly;
    else
      FieldLabelMode() = 0;
  }
  ProcessClear();
  PressedToolBar(command);
  if (command != kFieldFrameCommand && command != kFieldBorderCommand) {
    MessageBeep(48);
    return;
  }
  FieldLabelState().command = command;
  if ((first || FieldLabelMode() != kFramesOnly) && !ChooseLabelField()) {
    EnabledToolBarAll();
    return;
  }
  if (FieldLabelMode() == kLabelOnly) {
    StartLabelChain(1u << 1);
    return;
  }
  if (command == kFieldBorderCommand) {
    s->inputPointCount = 0;
    StartFieldBorderLine();
    return;
  }
  // The first corner is taken by the host's point item, the second by the frame step. No Escape
  // marker between them: an Escape reaches the frame step, which gives the host its line style back.
  s->inputPointCount = 0;
  ProcessItem(Point, nullptr, kFieldFrameFirstCornerPrompt, ModuleResources(), 0);
  ProcessItem(FieldFrameStep, RubberRectangle, kFieldFrameSecondCornerPrompt, ModuleResources(), 0);
  ProcessParam(1);
  FieldLabelState().savedLine = s->currentLineStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) s->currentLineStyle = settings->field_frame_line_style;
  SetFieldLabelCommandBits(1u | (1u << 8));
  CommandProcessing();
}

void FieldFrameStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  if (!s) return;
  if (code != DC_INPUT_POINT || s->inputPointCount < 2) {
    RestoreFieldFrameLineStyle();
    ProcessClear();
    MessageLine(kFieldLabelMessageLine, nullptr);
    EnabledToolBarAll();
    return;
  }
  KeepFieldFrameStyle();
  SetWriteLayer(CurrentLayer());
  s->elementLineStyle = s->currentLineStyle;
  const DrawPoint first = s->inputPoints[s->inputPointCount - 2];
  const DrawPoint second = s->inputPoints[s->inputPointCount - 1];
  s->inputPointCount = 0;
  RectangleLineFromTwoPoint(&first, &second);
  set_draw_maszk(1);
  CommandTypeChange();
  s->writeGraphicType = 0;
  record_write(DC_REC_LINE);
  LineDraw(3);
  RestoreFieldFrameLineStyle();
  if (FieldLabelMode() == kFramesOnly) {
    StartFieldLabelCommand(FieldLabelState().command, 0);
    return;
  }
  StartLabelChain(1u << 1);
}

void FieldLabelTextStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  if (!s) return;
  if (code != DC_INPUT_POINT) {
    s->currentTextStyle = FieldLabelState().savedPending;
    ProcessClear();
    MessageLine(kFieldLabelMessageLine, nullptr);
    EnabledToolBarAll();
    return;
  }
  if (ProjectSettingsRecord* settings = ProjectSettings())
    TakeStyleIntoSlot(&settings->field_label_text_style, s->currentTextStyle);
  SetWriteLayer(CurrentLayer());
  s->elementTextStyle = s->currentTextStyle;
  s->elementTextPoint = s->currentPoint;
  s->inputPointCount = 0;
  set_draw_maszk(1);
  CommandTypeChange();
  s->writeGraphicType = 0;
  record_write(DC_REC_TEXT);
  TextDraw(3);
  s->currentTextStyle = FieldLabelState().savedPending;
  MessageLine(kFieldLabelMessageLine, nullptr);
  StartFieldLabelCommand(FieldLabelState().command, 0);
}

void StartFieldBorderLine() {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  FieldLabelState().command = kFieldBorderCommand;
  ProcessClear();
  PressedToolBar(kFieldBorderCommand);
  FieldLabelState().savedLine = s->currentLineStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) s->currentLineStyle = settings->field_frame_line_style;
  const bool points = s->inputPointCount > 0;
  ProcessItem(FieldBorderLineStep, points ? ConnectionLineRubber : nullptr,
              points ? kBorderNextPointPrompt : kBorderFirstPointPrompt, ModuleResources(), 0);
  SetFieldLabelCommandBits((1u << 31) | 1u | (points ? 1u << 8 : 0u));
  CommandProcessing();
}

void FieldBorderLineStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  ProcessClear();
  MessageLine(kFieldLabelMessageLine, nullptr);
  if (!s) return;
  if (code == DC_INPUT_POINT || (code >= kClosePointInput && code <= kCloseRestartInput)) {
    KeepFieldFrameStyle();
    SetWriteLayer(CurrentLayer());
    // A key closes the border at its first point (a click's point the host appended itself).
    if (code != DC_INPUT_POINT && s->inputPointCount > 0 && s->inputPointCount < DC_MAX_INPUT_POINTS)
      s->inputPoints[s->inputPointCount++] = s->inputPoints[0];
    const int n = s->inputPointCount;
    if (n >= DC_MAX_INPUT_POINTS) {
      WriteBufferedLine(0, true);
      s->inputPointCount = 0;
    } else if (n >= 2 && SamePoint(s->inputPoints[n - 1], s->inputPoints[n - 2])) {
      s->inputPointCount = n - 1;  // the repeated point of a double click
      FinishFieldBorder(true);
      return;
    } else if (n >= 2) {
      SetLine(&s->currentLineStyle, 2, &s->inputPoints[n - 2]);
      set_draw_maszk(1);
      LineDraw(3);
    }
    if (code == kCloseFinishInput || code == kCloseRestartInput) {
      FinishFieldBorder(code == kCloseFinishInput);
      return;
    }
    RestoreFieldFrameLineStyle();
    StartFieldBorderLine();
    return;
  }
  if (code == DC_INPUT_FINISH || code == kRestartInput) {
    FinishFieldBorder(code == DC_INPUT_FINISH);
    return;
  }
  if (code == kBackInput) {
    DrawBufferedLine(0);
    if (s->inputPointCount > 0) --s->inputPointCount;
    DrawBufferedLine(1);
    if (s->inputPointCount > 0) s->currentPoint = s->inputPoints[s->inputPointCount - 1];
    RestoreFieldFrameLineStyle();
    StartFieldBorderLine();
    return;
  }
  DrawBufferedLine(0);
  s->inputPointCount = 0;
  if (code == kRestartOtherInput) {
    KeepFieldFrameStyle();
    RestoreFieldFrameLineStyle();
    SetFieldBorderRestartStatus();
    StartFieldBorderLine();
    return;
  }
  RestoreFieldFrameLineStyle();
  EnabledToolBarAll();
}

}  // namespace linova
