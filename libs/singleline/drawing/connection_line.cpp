// The connection line (13605): the points gather in the host's point-input buffer (the host appends
// each accepted point before the step runs); the step writes the buffer as one line record.
#include <string.h>

#include <drawcore.h>

#include "drawing_commands.h"
#include "drawing_kit.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {
namespace {

constexpr int kCommand = 13605;
constexpr int kFirstPointPrompt = 581;
constexpr int kNextPointPrompt = 582;
constexpr int kMaxPoints = DC_MAX_INPUT_POINTS;

// The line style the command found, put back when a step ends.
LineStyleData& SavedStyle() {
  static LineStyleData style;
  return style;
}

// The running line's style into the project's slot when it differs: each point and the finish
// keep it, so that the restart for the next point draws on with it; a cancel does not.
void KeepStyle() {
  if (ProjectSettingsRecord* settings = ProjectSettings())
    TakeStyleIntoSlot(&settings->connection_line_style, Drawing()->currentLineStyle);
}

void EmptyBuffer() { Drawing()->inputPointCount = 0; }

void RestoreStyle() { Drawing()->currentLineStyle = SavedStyle(); }

// The chain for the next point: the rubber band from the last point while points are there.
void Continue() {
  DrawingSettingsBlock* s = Drawing();
  ApplDllVezMu* host = HostRecord();
  ProcessClear();
  PressedToolBar(kCommand);
  const bool points = s->inputPointCount > 0;
  ProcessItem(ConnectionLineStep, points ? ConnectionLineRubber : nullptr,
              points ? kNextPointPrompt : kFirstPointPrompt, ModuleResources(), 0);
  if (host) {
    host->menu_state_bits |= static_cast<int32_t>((1u << 31) | (1u << 25) | 1u);
    if (points) host->menu_state_bits |= 1 << 8;
  }
  CommandProcessing();
}

}  // namespace

void StartConnectionLineCommand() {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  SavedStyle() = s->currentLineStyle;
  if (const ProjectSettingsRecord* settings = ProjectSettings()) s->currentLineStyle = settings->connection_line_style;
  Continue();
}

void ConnectionLineRubber(int flags) { RubberSegmentFromLastPoint(flags, "030.024", nullptr); }

void ConnectionLineStep() {
  DrawingSettingsBlock* s = Drawing();
  DrawPoint point = {0, 0};
  const int code = GetPoint(&point);
  ProcessClear();
  MessageLine(114, nullptr);
  if (!s) return;
  switch (code) {
    case DC_INPUT_POINT: {
      KeepStyle();
      SetWriteLayer(CurrentLayer());
      const int n = s->inputPointCount;
      if (n >= kMaxPoints) {
        WriteBufferedLine(0, true);
        EmptyBuffer();
      } else if (n >= 2 && SamePoint(s->inputPoints[n - 1], s->inputPoints[n - 2])) {
        s->inputPointCount = n - 1;  // the repeated point of a double click
        if (s->inputPointCount > 1) WriteBufferedLine(0, false);
        EmptyBuffer();
      } else if (n >= 2) {
        SetLine(&s->currentLineStyle, 2, &s->inputPoints[n - 2]);
        set_draw_maszk(1);
        LineDraw(3);
      }
      RestoreStyle();
      StartConnectionLineCommand();
      return;
    }
    case DC_INPUT_FINISH:
    case kRestartInput: {
      KeepStyle();
      if (s->inputPointCount > 1) WriteBufferedLine(0, false);
      EmptyBuffer();
      RestoreStyle();
      if (code == kRestartInput) {
        if (HostRecord()) HostRecord()->status_word |= 2;
        StartConnectionLineCommand();
      }
      return;
    }
    case kBackInput: {
      DrawBufferedLine(0);
      if (s->inputPointCount > 0) --s->inputPointCount;
      DrawBufferedLine(1);
      if (s->inputPointCount > 0) s->currentPoint = s->inputPoints[s->inputPointCount - 1];
      RestoreStyle();
      StartConnectionLineCommand();
      return;
    }
    default: {
      DrawBufferedLine(0);
      EmptyBuffer();
      if (code == kRestartOtherInput) {
        KeepStyle();
        RestoreStyle();
        if (HostRecord()) HostRecord()->status_word |= 2;
        StartConnectionLineCommand();
        return;
      }
      RestoreStyle();
      EnabledToolBarAll();
      return;
    }
  }
}

}  // namespace linova
