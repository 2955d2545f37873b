// The cable signs laid out again after a mark changed (see cable_sign_redraw.h).
#include "cables/cable_sign_redraw.h"

#include <stdint.h>

#include "cables/cable_state.h"
#include "host/drawing_host.h"
#include "libs/sheet/cable_mark_drawing.h"
#include "libs/sheet/cable_sign_texts.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"

namespace schemora {

using namespace sheet;

namespace {

// Erases the mark's drawing, clears its layout bits and lays its signs out again.
void RedoMark(int c, int r, int field, int cable, bool eraseTexts) {
  const int core = GetCellCableCore(c, r);
  if (eraseTexts) EraseCableSignTexts(field, cable, core, 1);
  SetDrawMask(kMaskErase);
  DrawCellCableMark(3, r * kGridColumns, c, r, 1);
  SetDrawMask(kMaskDraw);
  SetCellBits(Plane::Kieg, c, r, kCableMarkSignBits, 0);
  DrawCableMarkTexts(c, r, field, cable, core, 0);
}

}  // namespace

void RedrawCableSigns(int column, int row, int field, int cable, int core, int newDirection, int oldDirection,
                      int oldCable, int signMode) {
  const int o = CableDrawOptions();
  // A mark without a cable has no record whose texts could stand beside it.
  if (!(o & kSignsDrawn) || cable < 1 || !OnGrid(column, row)) return;
  const uint8_t changes = CableWork().CableChanges;
  if (signMode >= 1 || (changes & 4) || ((changes & 1) && (o & kTypeTexts) && !oldCable)) {
    EraseCableSignTexts(field, cable, 0, 1);
    for (int r = 0; r < kGridRows; ++r)
      for (int c = 0; c < kGridColumns; ++c)
        if (IsPlainMark(c, r) && IsMarkOfCable(c, r, field, cable)) RedoMark(c, r, field, cable, false);
    return;
  }
  if ((o & kSingleMarkSigns) && !oldCable) {
    EraseCableSignTexts(field, cable, core, 1);
    RedoMark(column, row, field, cable, false);
    return;
  }
  const bool down = (KiegOf(column, row) & kWireDown) != 0;
  if (newDirection == 2) newDirection = down ? 0 : 1;
  if (oldDirection == 2) oldDirection = down ? 0 : 1;
  if (newDirection == 0 || oldDirection == 0)
    for (int c = 0; c < kGridColumns; ++c)
      if (IsPlainMark(c, row) && IsMarkOfCable(c, row, field, cable)) RedoMark(c, row, field, cable, true);
  if (newDirection == 1)
    for (int r = 0; r < kGridRows; ++r) {
      if (r == row && oldDirection == 0) continue;
      if (IsPlainMark(column, r) && IsMarkOfCable(column, r, field, cable)) RedoMark(column, r, field, cable, true);
    }
}

}  // namespace schemora
