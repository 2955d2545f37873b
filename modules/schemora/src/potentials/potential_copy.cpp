// The logical copy of potentials.
#include "potential_copy.h"

#include <stdio.h>

#include <hubrix/messages.h>

#include "frame/circuit_state.h"
#include "libs/sheet/logical_page.h"
#include "potential_context.h"
#include "potentials/potential_model.h"

namespace schemora {

bool& PotencialCopyErrorsOff() {
  static bool off = false;
  return off;
}

int CopyPotencialRow(HWND parent, int column, int row, int sourceId, int page, unsigned char rename) {
  if (!PotencialModelInUse()) return 0;
  double x = 0, y = 0;
  sheet::CellToPoint(column, row, &x, &y);
  try {
    Potencial p;
    p.LoadPotencialByCondition(SqlCondition::Where(SqlColumn::Id, sourceId));
    // An id that is still not positive after the load means that no source row was found, which
    // ends quietly, without a box.
    if (p.id <= 0) return 0;
    // With the old id gone the insert makes a row of its own, and its new id is read back below.
    // Fields not overwritten here, the net among them, stay those of the source.
    p.id = -1;
    if (rename) {
      p.name = "C-??";
      p.number = 0;
    }
    p.field = CurrentFieldNumber();
    p.page = page;
    p.x = x;
    p.y = y;
    p.InsertEntityRow(false);
    return p.id > 0 ? p.id : 0;
  } catch (const EntityError&) {
    // Cancel (2) silences the box for later copies too; the failed copy still returns 0.
    if (parent && !PotencialCopyErrorsOff()) {
      char text[200];
      snprintf(text, sizeof text,
               "STROVAN System Error!\nCan not load Potencial! [Logical Copy:000]: Id=%i. {X=%.1f, Y=%.1f}", sourceId, x,
               y);
      if (StrovanBoxQuestion(parent, Resources(), 0, text, 16, 1) == 2) PotencialCopyErrorsOff() = true;
    }
    return 0;
  }
}

}  // namespace schemora
