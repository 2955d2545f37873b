// What the drawing commands share.
#include "drawing_kit.h"

#include <string.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {

// Gives the drawing commands null-tolerant access to the host's state and shared handling of the
// point-input buffer, rubber segment and dialog spin buttons. The accessors look the module state
// up on each call, so they follow it when it changes. The line helpers work on the buffer in the
// drawing settings and leave its point count alone, so emptying it is the caller's task.
ApplDllVezMu* HostRecord() { return common::Module().host; }
ProjectSettingsRecord* ProjectSettings() { return common::Module().settings; }
HINSTANCE ModuleResources() { return common::Module().resources; }
HWND HostMainWindow() { return HostRecord() ? HostRecord()->main_window : nullptr; }

DrawingSettingsBlock* Drawing() { return HostRecord() ? HostRecord()->drawing_settings : nullptr; }

int CurrentLayer() {
  return HostRecord() && HostRecord()->drawing_size ? HostRecord()->drawing_size->currentLayer : 0;
}

// Exact comparison: 10.0 and 10.0001 are different points.
bool SamePoint(const DrawPoint& a, const DrawPoint& b) { return a.x == b.x && a.y == b.y; }

void MarkProjectSettingsChanged() {
  if (ProjectSettingsRecord* settings = ProjectSettings()) settings->change_marker = 1;
}

void WriteBufferedLine(int graphicType, bool draw) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  // The record takes the element style, so the current one is copied over before the write.
  s->elementLineStyle = s->currentLineStyle;
  LineFromPufferToLine();
  CommandTypeChange();
  s->writeGraphicType = graphicType;
  SetWriteLayer(CurrentLayer());
  record_write(DC_REC_LINE);
  // Back to 0, so that the next record does not inherit this type.
  s->writeGraphicType = 0;
  if (draw) {
    set_draw_maszk(1);
    LineDraw(3);
  }
}

void DrawBufferedLine(int mask) {
  DrawingSettingsBlock* s = Drawing();
  if (!s || s->inputPointCount < 2) return;
  SetLine(&s->currentLineStyle, s->inputPointCount, s->inputPoints);
  set_draw_maszk(mask);
  LineDraw(3);
  // After an erase the mask would stay 0, so it is set back for later drawing.
  set_draw_maszk(1);
}

void RubberSegmentFromLastPoint(int flags, const char* errorCode,
                                DrawPoint (*toEnd)(const DrawPoint& from, const DrawPoint& cursor)) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(errorCode);
    return;
  }
  DrawingSettingsBlock* s = Drawing();
  if (!s || s->inputPointCount < 1) return;
  // Static, so that an erase-only call draws the remembered segment again, which in XOR mode
  // removes it.
  static DrawPoint segment[2];
  if (flags & DC_RUBBER_DRAW) {
    rubber_no(0);
    segment[0] = s->inputPoints[s->inputPointCount - 1];
    DrawPoint cursor = {0, 0};
    GetRubPoint(&cursor);
    // Without toEnd the segment ends at the cursor itself.
    segment[1] = toEnd ? toEnd(segment[0], cursor) : cursor;
    SetPointDeltaRubberToolText(&segment[0], &segment[1]);
  }
  SetLine(&s->currentLineStyle, 2, segment);
  LineDraw(1);
}

INT_PTR PreviewSpinMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const PreviewSpinControls& c) {
  switch (message) {
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return FALSE;
      const int id = static_cast<int>(item->CtlID);
      if (id == c.preview) c.paintPreview(dialog);
      else if (c.isUp(id)) CheckIncrementButton(item, 1, dialog);
      else if (c.isDown(id)) CheckIncrementButton(item, 2, dialog);
      return TRUE;
    }
    case WM_TIMER:
      // Other timers are answered as handled but start no repeat.
      if (wParam == c.timer) IncrementButtonTimer(1, dialog);
      return TRUE;
    case WM_DESTROY:
      KillTimer(dialog, c.timer);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace linova
