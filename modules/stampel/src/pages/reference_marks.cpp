// The reference marks of the emblem page.
#include "pages/reference_marks.h"

#include <stdint.h>
#include <string.h>

#include <drawcore.h>

#include "base/stampel_module.h"
#include "pages/emblem_switching.h"
#include "records/appl_dll_vez_mu.h"

namespace stampel {
namespace {

constexpr int kWideMarkSlot = 31;
constexpr int kNarrowMarkSlot = 30;
constexpr int kWideMarkWidth = 7;
constexpr int kNarrowMarkWidth = 2;
constexpr COLORREF kWideMarkColour = RGB(222, 222, 222);
constexpr COLORREF kNarrowMarkColour = RGB(98, 98, 98);
constexpr double kMarkInset = 5;  // from the window's edges, and the anchor from the frame's corner
constexpr double kArrowHead = 3;  // half-width and height of the arrow heads

const uint8_t* StampPageFrame() { return Host() ? static_cast<const uint8_t*>(Host()->stamp_area_block) : nullptr; }

double StampFrameReal(const uint8_t* frame, size_t offset) {
  double value = 0;
  memcpy(&value, frame + offset, sizeof value);
  return value;
}

void DrawOneReferenceMark(const DrawPoint (&points)[8]) {
  for (const LineStyleData style : {LineStyleData{0, kWideMarkSlot, kWideMarkWidth},
                                    LineStyleData{0, kNarrowMarkSlot, kNarrowMarkWidth}}) {
    SetLine(&style, 8, points);
    set_draw_maszk(1);
    LineDraw(0);
  }
}

}  // namespace

bool EmblemReferenceMarksWanted() {
  const uint8_t* frame = StampPageFrame();
  return frame && (frame[6] & 1) != 0;
}

bool EmblemReferencePoint(int pageKind, double* x, double* y) {
  const uint8_t* frame = StampPageFrame();
  const DrawingSizeBlock* size = Host() ? Host()->drawing_size : nullptr;
  if (!frame || !size) return false;
  const bool first = PageKindVariant(pageKind) == 1;
  *x = size->originX + StampFrameReal(frame, first ? 10 : 26) + kMarkInset;
  *y = size->originY + StampFrameReal(frame, first ? 18 : 34) + kMarkInset;
  return true;
}

void EmblemReferenceMarksHook(HDC) { DrawEmblemReferenceMarks(); }

}  // namespace stampel

void DrawEmblemReferenceMarks(void) {
  using namespace stampel;
  DrawingSettingsBlock* s = Host() ? Host()->drawing_settings : nullptr;
  double x = 0, y = 0;
  if (!s || !EmblemReferencePoint(Editor().choice.reserved_2, &x, &y)) return;
  const double xmin = s->viewWindowMin.x, ymin = s->viewWindowMin.y;
  const double xmax = s->viewWindowMax.x, ymax = s->viewWindowMax.y;
  const double in = kMarkInset, head = kMarkInset - kArrowHead;
  const DrawPoint vertical[8] = {{x, ymin + in},        {x - kArrowHead, ymin + head}, {x + kArrowHead, ymin + head},
                                 {x, ymin + in},        {x, ymax - in},                {x - kArrowHead, ymax - head},
                                 {x + kArrowHead, ymax - head}, {x, ymax - in}};
  const DrawPoint horizontal[8] = {{xmin + in, y},        {xmin + head, y - kArrowHead}, {xmin + head, y + kArrowHead},
                                   {xmin + in, y},        {xmax - in, y},                {xmax - head, y - kArrowHead},
                                   {xmax - head, y + kArrowHead}, {xmax - in, y}};
  const int32_t wide = s->colourTable[kWideMarkSlot];
  const int32_t narrow = s->colourTable[kNarrowMarkSlot];
  s->colourTable[kWideMarkSlot] = static_cast<int32_t>(kWideMarkColour);
  s->colourTable[kNarrowMarkSlot] = static_cast<int32_t>(kNarrowMarkColour);
  DrawOneReferenceMark(vertical);
  DrawOneReferenceMark(horizontal);
  s->colourTable[kWideMarkSlot] = wide;
  s->colourTable[kNarrowMarkSlot] = narrow;
}
