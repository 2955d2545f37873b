// The sign of a sheet cell: where it stands beside the cell point (the placement derived from the
// record's direction and place codes and the wires at the cell) and its drawing from the
// potential's row. The circuit module draws its sheets' signs with it, the page output the signs of
// a printed or exported sheet.
#include "libs/potentials/cell_sign_drawing.h"

#include <string.h>

#include <string>

#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/sheet_drawing.h"
#include "libs/sheet/sheet_host.h"
#include "records/project_settings_record.h"

namespace potentials {

using namespace schemora;
using namespace sheet;

namespace {

// Bit 1 of a cell's word is the wire on to row r + 1, so a wire passes through only when this cell
// and the one at r - 1 both carry it. The row tests come before the lookups and keep r - 1 on the
// grid.
bool VerticalWireThrough(int c, int r) {
  return r < kGridRows - 1 && (KiegOf(c, r) & 1) && r > 0 && (KiegOf(c, r - 1) & 1);
}
bool HorizontalWireThrough(int c, int r) {
  return c > 0 && c < kGridColumns - 1 && (KiegOf(c - 1, r) & 2) && (KiegOf(c, r) & 2);
}

}  // namespace

void DeriveCellSignPlacement(int c, int r, int* directionCode, int placeCode, bool fixUp, int* kind, double* angle,
                             bool* automatic) {
  int& D = *directionCode;
  const int P = placeCode;
  *automatic = false;
  // These codes settle the place without looking at the wires: bit 4 puts the sign beside the
  // point, otherwise it goes above or below. D = 6 with P = 2 gives kSignRight at 90. A bare 1 or
  // 2 names no side and goes on to the wires.
  if (D != 0 && (!(D & 3) || (D & 12))) {
    if (D & 4) {
      *kind = (P & 2) ? kSignRight : kSignLeft;
      *angle = (D & 2) ? 90 : 0;
    } else {
      *kind = (P & 8) ? kSignBelow : kSignAbove;
      *angle = (D & 1) ? 0 : 90;
    }
    return;
  }
  // Column 0 has no left neighbour, and returning here keeps the c - 1 lookups below on the grid.
  if (c == 0) {
    *kind = kSignLeft;
    *angle = 0;
    return;
  }
  *automatic = fixUp;
  int k = kSignLeft;
  double a = 0;
  bool last = false;
  if (HorizontalWireThrough(c, r)) {
    k = (P & 8) ? kSignBelow : kSignAbove;
    // From D = 0 this stores 9, which a later call reads in the explicit branch as above or below
    // at angle 0.
    if (fixUp) D |= 8 | 1;
  }
  if (r < kGridRows - 1 && (KiegOf(c, r) & 1)) {
    if (VerticalWireThrough(c, r)) {
      k = (P & 2) ? kSignRight : kSignLeft;
      if (fixUp) {
        if (D == 0) {
          D |= 2 | 4;
          a = 90;
        } else {
          // At a crossing D is already 9 and becomes 13, whose bit 4 makes a later call place the
          // sign beside the point, still at angle 0.
          D |= 1 | 4;
        }
      } else if (D == 0) {
        a = 90;
      }
    }
    if (KiegOf(c - 1, r) & 2) {
      k = kSignRight;
      last = true;
    }
  } else if (r < kGridRows - 1) {
    a = 0;
  }
  if (!last && r > 0 && (KiegOf(c, r - 1) & 1) && (KiegOf(c - 1, r) & 2)) k = kSignRight;
  *kind = k;
  *angle = (D & 2) ? 90 : a;
}

PotencialSignSettings ProjectSignSettings() {
  const ProjectSettingsRecord* s = Settings();
  PotencialSignSettings out;
  if (s)
    memcpy(&out, &s->potencial_sign_settings, sizeof out);
  else
    memset(&out, 0, sizeof out);
  return out;
}

void DerivePotencialSignPlacement(int column, int row, const PotencialSignRecord& record, int* kind, double* angle) {
  // A local copy, so the caller's record keeps its direction code.
  int D = record.directionCode;
  bool automatic = false;
  DeriveCellSignPlacement(column, row, &D, record.placeCode, false, kind, angle, &automatic);
}

void DrawPotencialSignAtCell(int mode, int column, int row, PotencialSignRecord record) {
  int kind = kSignLeft;
  double angle = 0;
  DerivePotencialSignPlacement(column, row, record, &kind, &angle);
  double x, y;
  CellToPoint(column, row, &x, &y);
  DrawPotencialSign(mode, x, y, record, ProjectSignSettings(), angle, kind);
}

void DrawStoredCellPotencialSign(int mode, int column, int row, HWND owner) {
  if (!OnGrid(column, row)) return;
  const int id = static_cast<int32_t>(CellWord(Plane::Term, column, row));
  PotencialSignRecord record;
  if (id > 0) {
    LoadPotencialSignData(id, &record, owner, column, row, false);
  } else {
    // Zeroed codes leave the placement to the wires at the cell.
    memset(&record, 0, sizeof record);
    strcpy(record.name, "???");
  }
  DrawPotencialSignAtCell(mode, column, row, record);
}

}  // namespace potentials
