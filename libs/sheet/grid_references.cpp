// Cross-reference texts of grid cells.
#include "libs/sheet/grid_references.h"

#include <stdio.h>
#include <string.h>

#include "common/base/module_state.h"
#include "common/project/designation_tools.h"
#include "records/project_settings_record.h"

namespace sheet {

namespace {

constexpr uint8_t kZoneModeNotSet = '-';
constexpr uint8_t kCoarseZones = 0x02;
constexpr uint8_t kSettingsChanged = 1;

// The zone mode byte; one that was never set becomes five-column zones and is stored so.
uint8_t ZoneMode() {
  ProjectSettingsRecord* s = common::Module().settings;
  if (!s) return 1;
  if (s->cross_reference_mode == kZoneModeNotSet) {
    s->cross_reference_mode = 1;
    s->change_marker = kSettingsChanged;
  }
  return s->cross_reference_mode;
}

bool CoarseZones() { return (ZoneMode() & kCoarseZones) != 0; }

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

int CrossReferenceColumnZone(int column) {
  column = Clamp(column, 0, 79);
  return CoarseZones() ? column / 10 + 1 : column / 5 + 1;
}

char CrossReferenceRowLetter(int row) {
  row = Clamp(row, 0, 49);
  return static_cast<char>('A' + (CoarseZones() ? (row + 2) / 10 : row / 5));
}

void FormatCrossReference(int page, int column, int row, char* buffer) {
  if (!buffer) return;
  ProjectSettingsRecord* s = common::Module().settings;
  const bool coarse = CoarseZones();
  int mode = s ? s->cross_reference_format : 1;
  // Coarse zones have no position text of their own: the mode falls back to page, zone and row.
  if (coarse && mode >= 2) {
    mode = 1;
    if (s) s->cross_reference_format = 1;
  }
  column = Clamp(column, 0, 79);
  row = Clamp(row, 0, 49);
  if (mode <= 0) {
    snprintf(buffer, 24, "%i/%i", page, CrossReferenceColumnZone(column));
  } else if (mode == 1) {
    snprintf(buffer, 24, "%i/%i/%c", page, CrossReferenceColumnZone(column), CrossReferenceRowLetter(row));
  } else {
    char text[24];
    FormatGridPositionText(page, column, row, text);
    if (mode == 2) {
      char* out = text;
      for (const char* in = text; *in; ++in)
        if (*in != ' ') *out++ = *in;
      *out = 0;
    }
    strcpy(buffer, text);
  }
}

}  // namespace sheet
