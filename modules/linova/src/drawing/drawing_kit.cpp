// What the drawing commands share.
#include "drawing_kit.h"

#include <string.h>

#include "frame/linova_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {

DrawingSettingsBlock* Drawing() { return Host() ? Host()->drawing_settings : nullptr; }

int CurrentLayer() { return Host() && Host()->drawing_size ? Host()->drawing_size->currentLayer : 0; }

bool SamePoint(const DrawPoint& a, const DrawPoint& b) { return a.x == b.x && a.y == b.y; }

void TakeStyleIntoSlot(LineStyleData* slot, const LineStyleData& current) {
  if (!slot || memcmp(slot, &current, sizeof current) == 0) return;
  *slot = current;
  if (ProjectSettingsRecord* settings = Settings()) settings->change_marker = 1;
}

}  // namespace linova
