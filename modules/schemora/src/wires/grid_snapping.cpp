// Grid snapping and the terminal designation texts (see grid_snapping.h).
#include "wires/grid_snapping.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/project_settings_record.h"

namespace schemora {

// Snaps drawing points to the cell grid, draws a rubber rectangle between two snapped points, and
// builds the strip and terminal texts of a terminal. The snap truncates to a cell, holds it to the
// grid and multiplies back; rows count from the top, so y = 12 falls in row 47 and returns as 10.
// The rubber rectangle relies on the snap for both corners and remembers what it drew for the next
// erase. The text building stands apart and reads only its arguments, the settings and the plan
// data.
void SnapPointToGridCell(double* x, double* y) {
  if (!x || !y) return;
  const float pitch = 5.0f;
  int column = static_cast<int>(static_cast<float>(*x) / pitch);
  int row = (kGridRows - 1) - static_cast<int>(static_cast<float>(*y) / pitch);
  if (column < 0) column = 0;
  if (column > kGridColumns - 1) column = kGridColumns - 1;
  if (row < 0) row = 0;
  if (row > kGridRows - 1) row = kGridRows - 1;
  *x = static_cast<double>(static_cast<float>(column) * pitch);
  *y = static_cast<double>(static_cast<float>((kGridRows - 1) - row) * pitch);
}

void GridRectangleRubber(int flags, const char* code) {
  // The last rectangle is kept between calls because an erase must redraw exactly the same points,
  // while the cursor has already moved on.
  static DrawPoint shown[5];
  static bool drawn = false;
  const LineStyleData thin{2, 0, 0};
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba(code);
    return;
  }
  // Erasing comes before drawing, so a call with both flags replaces the old rectangle. Without
  // one on the sheet the erase does nothing.
  if (flags & DC_RUBBER_ERASE) {
    if (drawn) {
      SetDrawMask(kMaskErase);
      SetLine(&thin, 5, shown);
      Callbacks().lineDraw(1);
      SetDrawMask(kMaskDraw);
      drawn = false;
    }
    if (!(flags & DC_RUBBER_DRAW)) return;
  }
  rubber_no(0);
  DrawPoint a{}, b{};
  GetPoint(&a);
  GetRubPoint(&b);
  SnapPointToGridCell(&a.x, &a.y);
  SnapPointToGridCell(&b.x, &b.y);
  const DrawPoint box[5] = {a, {b.x, a.y}, b, {a.x, b.y}, a};
  memcpy(shown, box, sizeof box);
  SetDrawMask(kMaskPreview);
  SetLine(&thin, 5, shown);
  Callbacks().lineDraw(1);
  SetDrawMask(kMaskDraw);
  drawn = true;
}

namespace {

// Characters of a record text up to the first control character or blank (code 0..32).
std::string PrintableRun(const char* text, size_t most) {
  // The unsigned comparison keeps characters above 127, which as signed values would be negative
  // and end the run. The limit guards texts that fill their field without a closing zero.
  std::string out;
  for (size_t i = 0; i < most && static_cast<unsigned char>(text[i]) > 32; ++i) out += text[i];
  return out;
}

// Longer text is cut to leave room for the closing zero, so size must be at least 1.
void PutCut(char* out, size_t size, const std::string& text) {
  const size_t n = text.size() < size - 1 ? text.size() : size - 1;
  memcpy(out, text.data(), n);
  out[n] = 0;
}

}  // namespace

void BuildTerminalSignTexts(char* stripText, char* terminalText, int place, int number, int strip, int flags,
                            int level, const char* name) {
  if (!stripText || !terminalText) return;
  memset(stripText, 0, kStripTextBytes);
  memset(terminalText, 0, kTerminalTextBytes);
  const ProjectSettingsRecord* s = Settings();
  const common::PlanDataState& plan = common::PlanData();

  int placeIndex = place - 1;
  // The upper limit is applied before the lower one, so an empty plan ends at index 0 and not -1.
  // Place 9 of 4 becomes index 3.
  if (placeIndex > plan.placeCount - 1) placeIndex = plan.placeCount - 1;
  if (placeIndex < 0) placeIndex = 0;
  const MountingPlaceRecord* record = common::PlaceAt(placeIndex + 1);
  int stripIndex = strip < 1 ? 1 : (strip > kMountingPlaceRails ? kMountingPlaceRails : strip);
  stripIndex -= 1;

  const unsigned char deviceSign = s ? static_cast<unsigned char>(s->device_sign) : '-';
  const unsigned char terminalSign = s ? static_cast<unsigned char>(s->terminal_sign) : ':';

  std::string part;
  // A sign of code 32 or below, such as a blank, is left out.
  if (deviceSign >= 33) part += static_cast<char>(deviceSign);
  if (record) part += PrintableRun(record->rail_signs[stripIndex], 16);
  PutCut(stripText, kStripTextBytes, part);

  // The strip's terminal number offset is the int16 table after the strip names.
  int16_t offset = 0;
  if (record) memcpy(&offset, &record->strip_number_offsets[stripIndex], sizeof offset);

  std::string terminal;
  if (terminalSign >= 33) terminal += static_cast<char>(terminalSign);
  bool suffix = true;
  if (flags & 0xFF) {
    // At most four characters of the name are used, and neither number nor offset is added to it.
    if (name) terminal += std::string(name, strnlen(name, 4));
    suffix = (flags & kTerminalLevelOnName) != 0;
  } else if (number != 0) {
    // Number 12 with an offset of 100 gives 112. An unnamed terminal with number 0 shows a
    // question mark instead.
    terminal += std::to_string(static_cast<long long>(number) + offset);
  } else {
    terminal += '?';
  }
  if (suffix && level > 0 && s && s->level_suffix_switch) {
    const signed char separator = static_cast<signed char>(s->level_separator);
    const signed char first = static_cast<signed char>(s->level_first_letter);
    if (separator > 0) terminal += static_cast<char>(separator);
    // Level 1 takes the first letter itself, so with 'a' level 3 gives 'c'.
    if (first > 0) terminal += static_cast<char>(first + level - 1);
  }
  PutCut(terminalText, kTerminalTextBytes, terminal);
}

}  // namespace schemora
