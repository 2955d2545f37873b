// Links of the sheet's cells and the pointing cursors (see connect_targets.h).
#include "grid/connect_targets.h"

#include <string.h>

#include <windows.h>

#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace schemora {

namespace {

constexpr uint32_t kKiegTargetFieldHigh = 1u << 31;
constexpr uint32_t kCodePageConnect = 506;

int CurrentField() {
  const ProjectSettingsRecord* s = Settings();
  return s ? s->current_field : 0;
}

}  // namespace

bool IsLinkPageConnectCell(int c, int r) {
  return sheet::OnGrid(c, r) && (HaloOf(c, r) & kHaloElement) && (HaloOf(c, r) & kHaloOrigin) &&
         (LeirOf(c, r) & 0x1FEu) == kCodePageConnect;
}
bool IsLinkBusWireCell(int c, int r) { return sheet::OnGrid(c, r) && sheet::GetCellBusWireFlag(c, r) == 16; }
bool IsRightOfBusWireCell(int c, int r) { return c > 0 && IsLinkBusWireCell(c - 1, r) && !IsLinkBusWireCell(c, r); }

CellLinkTarget CellLinkTargetOf(int c, int r) {
  CellLinkTarget t;
  const bool element = IsLinkPageConnectCell(c, r);
  if (!element && !IsLinkBusWireCell(c, r) && !IsRightOfBusWireCell(c, r)) return t;
  const uint32_t wire = WireOf(c, r);
  if (wire == 0 || (KiegOf(c, r) & kKiegFieldConnection) || (HaloOf(c, r) & kHaloConnectPoint)) return t;
  t.page = static_cast<int>((wire >> 7) & 0x1FF);
  t.column = static_cast<int>((wire >> 16) & 0xFF);
  t.row = static_cast<int>((wire >> 24) & 0xFF);
  if (t.page == 0 || t.column == 0) return t;
  if (element) {
    t.field = static_cast<int>(wire & 0x7F) + ((KiegOf(c, r) & kKiegTargetFieldHigh) ? 128 : 0);
    static const char* const kArrows[4] = {"GoDown", "GoRight", "GoUp", "GoLeft"};
    t.cursor = kArrows[CellRotation(c, r)];
  } else {
    t.field = CurrentField();
    t.cursor = IsLinkBusWireCell(c, r) ? "GoLeft" : "GoRight";
  }
  t.has = true;
  return t;
}

HCURSOR PointingCursor(const char* name) {
  struct Loaded {
    const char* name;
    HCURSOR cursor;
  };
  static Loaded cursors[] = {{"OkCursor", nullptr}, {"BadCursor", nullptr}, {"GoRight", nullptr},
                             {"GoLeft", nullptr},   {"GoUp", nullptr},      {"GoDown", nullptr},
                             {"Question", nullptr}};
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    for (Loaded& l : cursors) l.cursor = LoadCursorA(Resources(), l.name);
  }
  for (const Loaded& l : cursors)
    if (strcmp(l.name, name) == 0) return l.cursor;
  return nullptr;
}

bool IsWireLineType(int type) { return type >= 800000 && type <= 800127; }

bool WireLineAtPoint(const DrawPoint& point) {
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return false;
  DrawingSettingsBlock* s = host->drawing_settings;
  const DrawPoint kept = s->currentPoint;
  s->currentPoint = point;
  const bool found = SearchExistItem(2) != 0 && IsWireLineType(GetGrafikType());
  s->currentPoint = kept;
  return found;
}

}  // namespace schemora
