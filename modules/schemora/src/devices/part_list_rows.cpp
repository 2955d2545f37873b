// What the part and terminal-point list rows show (see part_list_rows.h).
#include "part_list_rows.h"

#include <stdio.h>
#include <string.h>

#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "grid/grid_point_input.h"

namespace schemora {
namespace {

constexpr int16_t kLeftSide = -1;
constexpr int16_t kRightSide = 32000;

std::string Bounded(const char* text, size_t size) { return text ? std::string(text, strnlen(text, size)) : ""; }

}  // namespace

std::vector<std::string> SymbolPartRowValues(const DevicePartRecord& part, const char* symbolName, int pageOffset) {
  std::vector<std::string> lines;
  char text[64];
  lines.push_back(Bounded(part.freeText, sizeof part.freeText));
  lines.push_back(Bounded(symbolName, 36));
  snprintf(text, sizeof text, "%i. db", part.terminalCount);
  lines.push_back(text);
  if (part.state <= 0) {
    lines.push_back("Nincs");
    return lines;
  }
  snprintf(text, sizeof text, "%i. lap", part.pageNumber + pageOffset);
  lines.push_back(text);
  char columnText[32] = "", rowText[32] = "";
  FormatSheetGridPosition(part.column, part.row, sizeof columnText, columnText, rowText);
  double x = 0, y = 0;
  PageGridCellToPoint(part.column, part.row, &x, &y);
  snprintf(text, sizeof text, "%s (%imm)", columnText, static_cast<int>(x));
  lines.push_back(text);
  snprintf(text, sizeof text, "%s (%imm)", rowText, static_cast<int>(y));
  lines.push_back(text);
  static const char* const kTurns[4] = {"0", "90", "180", "270"};
  const int turn = part.rotation >= 0 && part.rotation <= 3 ? part.rotation : 0;
  lines.push_back(std::string(kTurns[turn]) + " fok");
  return lines;
}

// The x offset of a point on the left or right side is its side mark, not a distance: the left
// side is the box's origin column and the right side lies the box's width away.
bool TerminalPointSheetPlace(const DeviceBoxTable& table, const DeviceTerminalPoint& point, int pageOffset,
                             TerminalSheetPlace* place) {
  if (point.ownerBox <= 0) return false;
  const int owner = point.ownerBox <= DEVICE_BOX_PARTS ? point.ownerBox : 1;
  const DeviceBoxPart& box = table.boxes[owner - 1];
  const int dx = point.side == kLeftSide ? 0 : point.side == kRightSide ? box.width : point.side;
  place->owner = owner;
  place->page = box.pageNumber + pageOffset;
  place->column = box.column + dx / 5;
  place->row = box.row - (point.position > 0 ? point.position / 5 : 0);
  return true;
}

TerminalPlaceTexts TerminalPointPlaceTexts(const DeviceBoxTable& table, const DeviceTerminalPoint& point,
                                           int pageOffset) {
  TerminalPlaceTexts texts;
  TerminalSheetPlace place;
  if (!TerminalPointSheetPlace(table, point, pageOffset, &place)) return texts;
  char text[40];
  snprintf(text, sizeof text, "(%2i): ", place.owner);
  texts.owner = text;
  char position[40] = "";
  FormatGridPositionText(place.page, place.column, place.row, position);
  texts.place = position;
  return texts;
}

}  // namespace schemora
