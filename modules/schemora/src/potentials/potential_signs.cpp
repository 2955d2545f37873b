// Potential sign text and drawing.
#include "potential_signs.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/drawing_records.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/logical_page.h"
#include "potential_context.h"
#include "records/appl_dll_vez_mu.h"
#include "records/plan_state_record.h"

namespace schemora {

using namespace sheet;

namespace {

// Copies at most the field's width - 1 bytes of the text and terminates it.
void CopyBounded(char* field, size_t width, const std::string& text) {
  // A text that is too long is cut, not refused: a field of 4 bytes keeps 3 and then the
  // terminator. The width must be at least 1, because width - 1 would wrap round for 0. Bytes
  // after the terminator keep their old content.
  const size_t n = text.size() < width - 1 ? text.size() : width - 1;
  memcpy(field, text.data(), n);
  field[n] = 0;
}

}  // namespace

PotencialSignRecord& WorkingSignRecord() {
  // One zeroed record for the whole run, handed out by reference, so a change made through one
  // caller is seen by the next.
  static PotencialSignRecord record = {};
  return record;
}

void DrawCellPotencialSign(int mode, int column, int row) {
  if (!PotencialModelInUse() || !OnGrid(column, row)) return;
  const int id = static_cast<int32_t>(CellWord(Plane::Term, column, row));
  PotencialSignRecord record;
  if (id > 0) {
    LoadPotencialSignData(id, &record, MainWindow(), column, row, false);
  } else {
    // Nothing is loaded on this path, so the record must be cleared before the drawing reads its
    // codes.
    memset(&record, 0, sizeof record);
    CopyBounded(record.name, sizeof record.name, "???");
  }
  DrawPotencialSignAtCell(mode, column, row, record);
}

void DrawCellPotencialAlongWire(int mode, int column, int row) {
  if (!PotencialModelInUse() || !OnGrid(column, row)) return;
  const int id = static_cast<int32_t>(CellWord(Plane::Term, column, row));
  if (id <= 0) return;
  PotencialSignRecord record;
  const int loaded = LoadPotencialSignData(id, &record, MainWindow(), column, row, false);
  // The sign as stored (the record just read serves the drawing: one query per sign).
  DrawPotencialSignAtCell(mode, column, row, record);
  // D is a working copy that the placement call may change; record keeps the stored codes, which
  // the comparison further down needs.
  int D = record.directionCode;
  int kind = kSignLeft;
  double angle = 0;
  bool automatic = false;
  potentials::DeriveCellSignPlacement(column, row, &D, record.placeCode, true, &kind, &angle, &automatic);
  double x, y;
  CellToPoint(column, row, &x, &y);
  // The mask is on only for this second drawing and must be off again before the early return
  // below.
  set_draw_maszk(1);
  DrawPotencialSign(mode, x, y, record, potentials::ProjectSignSettings(), angle, kind);
  set_draw_maszk(0);
  if (loaded != 0) return;  // no row to write the placement to
  // An upright sign gets 2, a level one 1: an angle of 90 gives 2, while 0 and exactly 45 or 135
  // give 1. Bit 4 or else bit 8 of D is then added, so 90 degrees with bit 4 set is stored as 6.
  int newDirection = (angle > 45 && angle < 135) ? 2 : 1;
  if (D & 4)
    newDirection += 4;
  else if (D & 8)
    newDirection += 8;
  // Kinds 1 to 4 become the single bits 1, 2, 4 and 8; a kind outside that range is stored as 0.
  static const int kPlaceOfKind[5] = {0, 1, 2, 4, 8};
  const int newPlace = (kind >= 1 && kind <= 4) ? kPlaceOfKind[kind] : 0;
  // An automatic placement is written even when both codes equal the stored ones.
  if (automatic || newDirection != record.directionCode || newPlace != record.placeCode) {
    Potencial p;
    p.id = id;
    try {
      UpdatePotencialPlacement(p, newDirection, newPlace);
    } catch (const EntityError&) {
      // The sign is drawn; its placement is worked out again next time.
    }
  }
}

void UpdatePotencialPlacement(Potencial& potencial, int directionCode, int placeCode) {
  BoundStatement s;
  // The values are bound by position, so their order must follow the question marks: direction,
  // place, id.
  s.text = "UPDATE " + potencial.table + " SET DIRECTION_CODE=?, PLACE_CODE=? WHERE ID=?";
  s.values.Int(directionCode);
  s.values.Int(placeCode);
  s.values.Int(potencial.id);
  potencial.ExecuteEntityStatement(s);
}

}  // namespace schemora
