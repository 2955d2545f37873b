// The point-mark rubber band (13614's point input) and the highlight of the modification list.
#include "libs/singleline/drawing/marks_and_highlight.h"

#include <drawcore.h>

#include "libs/singleline/drawing/drawing_commands.h"
#include "libs/singleline/drawing/drawing_kit.h"
#include "records/appl_dll_vez_mu.h"

namespace linova {
namespace {

// The point the mark was drawn at last (the rubber point taken by the draw call).
DrawPoint& PointMarkRubberPoint() {
  static DrawPoint point = {0, 0};
  return point;
}

// The mark in the host's current point-symbol settings (the project's point-mark settings while
// the command runs) at the point.
void DrawPointMarkAt(const DrawPoint& at) {
  DrawingSettingsBlock* s = Drawing();
  if (!s) return;
  const double angle = 0;
  SetTranszform(0, &at.x, &at.y, &angle);
  const DrawPoint kept = s->currentPoint;
  s->currentPoint = {0, 0};
  SimbolDrawScreen(&s->currentSymbolStyle);
  s->currentPoint = kept;
  SetTranszform(0, nullptr, nullptr, nullptr);
}

}  // namespace

// The host's flags: bit 4 erases the mark drawn last (the paste rubber's redraw puts the screen
// back), bit 2 draws it at the rubber point in the highlight colour; a call with neither is a
// fault of the command chain and is reported.
void PointMarkRubber(int flags) {
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("P01.001");
    return;
  }
  if (flags & DC_RUBBER_ERASE) PasteRubberReDraw(flags);
  if (flags & DC_RUBBER_DRAW) {
    set_draw_maszk(1);
    ScreenON();
    if (const ApplDllVezMu* host = HostRecord()) SetNewHighLightColor(host->highlight_colour);
    DrawPoint at = {0, 0};
    GetRubPoint(&at);
    PointMarkRubberPoint() = at;
    SetHighLight();
    DrawPointMarkAt(at);
    SetDrawLight();
  }
  ScreenOFF();
}

void HighlightModifiedElements() {
  if (GetModificationNumber() >= 1) {
    for (char* at = GetNextModification(); at; at = GetNextModification()) {
      SetHighLightElemAdress(at);
      DrawHighLightElem(0, 1);
    }
  }
  if (ApplDllVezMu* host = HostRecord()) host->rubber_redraw_callback = nullptr;
}

}  // namespace linova
