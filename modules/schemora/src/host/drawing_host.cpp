// The drawing host operations (see drawing_host.h).
#include "drawing_host.h"

namespace schemora {

// Thin wrappers turn the drawing library's integer answers into named values and put its record
// calls in a fixed order. The record walk has a single position inside the library, which
// RewindRecords, NextRecord and CountHostRecords share.
PointAnswer ClassifyPointAnswer(int code) {
  switch (code) {
    case 1: return PointAnswer::Point;
    case 2:
    case 105: return PointAnswer::Finish;
    case 101:
    case 200: return PointAnswer::StepBack;
    case 106: return PointAnswer::Restart;
    default: return PointAnswer::Other;
  }
}

int ReadPointAnswer(DrawPoint* point, PointAnswer* kind) {
  const int code = GetPoint(point);
  if (kind) *kind = ClassifyPointAnswer(code);
  return code;
}

RubberPhase ClassifyRubberFlags(int flags, const char* code) {
  switch (flags) {
    case 0: return RubberPhase::Start;
    case DC_RUBBER_ERASE: return RubberPhase::Erase;
    case DC_RUBBER_DRAW: return RubberPhase::Draw;
    default:
      // The flags are compared whole, not bit by bit, so 6 (erase and draw together) also lands
      // here.
      GumiModHiba(code);
      return RubberPhase::Invalid;
  }
}

void RewindRecords() { rewind_record(); }

int NextRecord() { return next_record(DC_WALK_ALL, 1); }

int CountHostRecords(int type, int layer, int graphicType) {
  int n = 0;
  // Counting moves the shared walk, so a caller in the middle of its own walk loses its place.
  RewindRecords();
  for (int t = NextRecord(); t; t = NextRecord())
    if (t == type && get_record_layer() == layer && GetGrafikType() == graphicType) ++n;
  return n;
}

void DeleteHostRecord(char* record) {
  // Leaving before CommandTypeChange means a null record starts no undo change.
  if (!record) return;
  CommandTypeChange();
  set_record_sign(0, record);
  set_command_arrow();
}

int WriteHostRecord(int type, int layer, int graphicType) {
  // record_write takes only the type, so graphic type and layer must be set first.
  SetWriteGrafikType(graphicType);
  SetWriteLayer(layer);
  return record_write(type);
}

void SetDrawMask(DrawMask mask) { set_draw_maszk(mask); }

bool BlocksDiffer(const void* a, const void* b, int length) { return IsDifferenceInThis(a, b, length) == 0; }

}  // namespace schemora
