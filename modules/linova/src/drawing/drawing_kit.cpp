// What the drawing commands share.
#include "drawing_kit.h"

#include <string.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace linova {

// Gives the drawing commands null-tolerant access to the host record and the project settings, and
// copies a changed line style into a project slot, marking the settings changed.
ApplDllVezMu* HostRecord() { return common::Module().host; }
ProjectSettingsRecord* ProjectSettings() { return common::Module().settings; }
HINSTANCE ModuleResources() { return common::Module().resources; }

DrawingSettingsBlock* Drawing() { return HostRecord() ? HostRecord()->drawing_settings : nullptr; }

int CurrentLayer() {
  return HostRecord() && HostRecord()->drawing_size ? HostRecord()->drawing_size->currentLayer : 0;
}

bool SamePoint(const DrawPoint& a, const DrawPoint& b) { return a.x == b.x && a.y == b.y; }

void TakeStyleIntoSlot(LineStyleData* slot, const LineStyleData& current) {
  // The comparison covers the raw bytes, so an equal style leaves both slot and change marker
  // untouched.
  if (!slot || memcmp(slot, &current, sizeof current) == 0) return;
  *slot = current;
  if (ProjectSettingsRecord* settings = ProjectSettings()) settings->change_marker = 1;
}

}  // namespace linova
