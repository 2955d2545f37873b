// Page and field connections, bus-wire labels and bus-wire references.
#include "libs/sheet/connect_elements.h"

#include <stdio.h>
#include <string.h>

#include <drawcore.h>

#include "libs/sheet/cell_bits.h"
#include "common/pages/page_manager.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/sheet/sheet_host.h"
#include "libs/sheet/grid_references.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "libs/sheet/sheet_drawing.h"

namespace schemora {

using namespace sheet;

namespace {

// Draws the one-cell connection elements, bus-wire labels and run-end references, taking their
// targets from the packed Wire and Kieg words of the cell. Connection cells are unpacked by
// DrawConnectElementSymbol and drawn by DrawConnectElementFigure, which needs no grid cell and so
// also serves callers that have just the values. ConnectTextOf makes the text both for the figure
// and for ConnectElementText, which keeps the two alike. The arrow is built in the host's shared
// drawing record, so its points must be filled, transformed and drawn in that order.
constexpr double kReferenceGap = 1.25;
constexpr int kBusWireNameLength = 10;

bool IsConnectElement(int c, int r) { return IsElementCell(c, r) && CellPart(c, r) == kPartPageConnection; }

int TargetField(int c, int r) {
  // Seven bits hold fields up to 127, and bit 31 of the Kieg word extends them: low bits 5 with
  // that bit set give field 133.
  int field = static_cast<int>(WireOf(c, r) & 0x7F);
  if (KiegOf(c, r) & (1u << 31)) field += 128;
  return field;
}

// The page-number offset of a field: the current plan's offset in the current field, the project's
// table for the other fields.
int FieldPageOffset(int field) {
  const ProjectSettingsRecord* s = Settings();
  if (s && field == s->current_field) return common::Pages().pageOffset;
  // The table starts at field 1, hence the index field - 1. A field outside 1 to 254 gets offset
  // 0, so its page number stays as stored.
  if (field >= 1 && field <= 254) return common::Stores().pageOffsets.first_page[field - 1];
  return 0;
}

}  // namespace

namespace {

// The text of a connection element from its flags and target.
void ConnectTextOf(bool fieldConnection, bool named, int field, int page, int column, int row, char* text) {
  // The text starts empty and stays so for a named connection or one without a field; the figure
  // then draws its arrow alone.
  text[0] = 0;
  if (fieldConnection) {
    if (named || field == 0) return;
    // The letter z and the full stop are not hex digits, so each escape ends after its two digits.
    // A following letter from a to f would be read as part of the escape.
    snprintf(text, 32, "%i. m\xe9z\xf5..", field);
    return;
  }
  if (page == 0) {
    // The literal is split because two question marks followed by a slash form a trigraph, which a
    // compiler that honours trigraphs turns into a backslash.
    strcpy(text, "??" "/" "??");
    return;
  }
  // The stored page is relative to its field: page 12 with an offset of 100 is referred to as 112.
  FormatCrossReference(page + FieldPageOffset(field), column, row, text);
}

}  // namespace

// The cell is taken as given, with no test for the grid or for a connection element, so the caller
// must pass a fitting one. The Wire word holds the page in bits 7-15, the column in bits 16-23 and
// the row in bits 24-31.
void ConnectElementText(int column, int row, char* text) {
  if (!text) return;
  const uint32_t kieg = KiegOf(column, row), wire = WireOf(column, row);
  ConnectTextOf((kieg & kKiegFieldConnection) != 0, (kieg & kKiegNamedConnection) != 0, TargetField(column, row),
                static_cast<int>((wire >> 7) & 0x1FF), static_cast<int>((wire >> 16) & 0xFF),
                static_cast<int>((wire >> 24) & 0xFF), text);
}

void DrawCellConnectElement(int mode, int rowTimes80, int column, int row) {
  DrawConnectElementSymbol(mode, rowTimes80, column, row);
}

void DrawConnectElementSymbol(int mode, int rowTimes80, int column, int row) {
  (void)rowTimes80;
  if (!OnGrid(column, row) || !IsConnectElement(column, row)) return;
  const uint32_t kieg = KiegOf(column, row), wire = WireOf(column, row);
  DrawConnectElementFigure(mode, CellX(column), CellY(row), (kieg & kKiegFieldConnection) != 0,
                           (kieg & kKiegNamedConnection) != 0, CellRotation(column, row), TargetField(column, row),
                           static_cast<int>((wire >> 7) & 0x1FF), static_cast<int>((wire >> 16) & 0xFF),
                           static_cast<int>((wire >> 24) & 0xFF));
}

// The argument texts is the named flag: when it is not 0, a field connection gets no text. It has
// no effect on a page connection.
void DrawConnectElementFigure(int mode, double x, double y, int fieldConnection, int texts, int rotation,
                              int targetField, int page, int column, int row) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  rotation &= 3;
  char text[32];
  ConnectTextOf(fieldConnection != 0, texts != 0, targetField, page, column, row, text);
  if (text[0]) {
    const double d = s->connection_text_offset;
    // The text stands on the side given by the rotation and runs away from the point. At rotation
    // 1 with d = 2 and the point (100, 50) it starts at (102, 50) and reads horizontally; at
    // rotation 0 it stands below, turned by 90 degrees, and ends at (100, 48).
    static const double kOffset[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const double angle = rotation == 0 || rotation == 2 ? 90 : 0;
    const int alignment = rotation == 1 || rotation == 2 ? kAlignFromPoint : kAlignToPoint;
    DrawStyledText(mode, s->connection_text_style, x + d * kOffset[rotation][0], y + d * kOffset[rotation][1], angle,
                   alignment, text);
  }
  // The arrow (a, b), (0, 0), (-a, b), turned with the element and moved to the point.
  ApplDllVezMu* host = Host();
  if (!host || !host->drawing_settings) return;
  const double a = s->arrow_size_1, b = s->arrow_size_2;
  DrawingSettingsBlock* record = host->drawing_settings;
  record->elementLineStyle = s->arrow_line_style;
  record->elementPointCount = 3;
  record->elementPoints[0] = {a, b};
  record->elementPoints[1] = {0, 0};
  record->elementPoints[2] = {-a, b};
  const double angle = rotation * -90.0;
  // The three points are relative to the arrow's tip, so LineTranszformacio has to run while the
  // transform is set. The transform is cleared before the line is drawn, so it does not stay on
  // for later drawing.
  SetTranszform(0, &x, &y, &angle);
  LineTranszformacio();
  SetTranszform(0, nullptr, nullptr, nullptr);
  Callbacks().lineDraw(mode);
}

void DrawingPointToClientPoint(double x, double y, int* clientX, int* clientY) {
  // Either result pointer may be null when the caller needs one coordinate.
  POINT p{0, 0};
  PointFromUserToSreen(x, y, &p);
  if (clientX) *clientX = p.x;
  if (clientY) *clientY = p.y;
}

void DrawCellBusWireName(int mode, int column, int rowTimes80, int row) {
  (void)rowTimes80;
  const ProjectSettingsRecord* s = Settings();
  if (!s || !OnGrid(column, row) || !IsElementCell(column, row) || CellPart(column, row) != kPartBusWireLabel) return;
  const int index = GetCellBusWireIndex(KiegOf(column, row));
  if (index < 0 || index >= ::kBusWires) return;
  // The stored name can fill all 10 bytes without a closing zero; the extra zeroed byte ends it.
  char name[kBusWireNameLength + 1] = {0};
  memcpy(name, common::PlanData().busWires.wire_names[index], kBusWireNameLength);
  // The style is copied because the group colour is written into it, and the project settings must
  // keep their own.
  TextStyleData style = s->bus_wire_label_text_style;
  GetBusWireGroupTextColour(&style, index);
  const double x = CellX(column), y = CellY(row);
  const double u = s->bus_wire_label_offset_along, v = s->bus_wire_label_offset_across;
  const int rotation = CellRotation(column, row);
  // The offset turns with the text, from (u, v) to (-v, u): with u = 2 and v = 1 the label moves 1
  // to the left and 2 up. Rotation 2 is drawn like 0, so the label is not upside down.
  if (rotation == 1 || rotation == 3)
    DrawStyledText(mode, style, x - v, y + u, 90, style.TextPosition, name);
  else
    DrawStyledText(mode, style, x + u, y + v, 0, style.TextPosition, name);
}

void DrawCellPageReference(int mode, int column, int row, int end, int direction) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !DrawSwitches().references || !OnGrid(column, row)) return;
  if (HaloOf(column, row) & kHaloConnectPoint) return;
  const uint32_t wire = WireOf(column, row);
  // An empty word means that this end of the run has no target.
  if (wire == 0) return;
  const int page = static_cast<int>((wire >> 7) & 0x1FF) + common::Pages().pageOffset;
  const int targetColumn = static_cast<int>((wire >> 16) & 0xFF);
  const bool coarse = (s->cross_reference_mode & 0x02) != 0 && s->cross_reference_mode != '-';
  char text[24];
  // Integer division turns the column into a section counted from 1: column 37 is section 4 in
  // tens and section 8 in fives.
  snprintf(text, sizeof text, "%i/%i", page, coarse ? targetColumn / 10 + 1 : targetColumn / 5 + 1);
  const double x = CellX(column), y = CellY(row);
  const bool atStart = end == kReferenceStart;
  // The text always leads away from the run: to the left of a horizontal start and to the right of
  // its end, above a vertical start and below its end.
  if (direction == kReferenceHorizontal)
    DrawStyledText(mode, s->connection_text_style, atStart ? x - kReferenceGap : x + kReferenceGap, y, 0,
                   atStart ? kAlignToPoint : kAlignFromPoint, text);
  else
    DrawStyledText(mode, s->connection_text_style, x, atStart ? y + kReferenceGap : y - kReferenceGap, 90,
                   atStart ? kAlignFromPoint : kAlignToPoint, text);
}

}  // namespace schemora
