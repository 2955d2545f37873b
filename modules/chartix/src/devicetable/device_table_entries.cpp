// The header blocks and device lines of the device-table entries.
#include "devicetable/device_table_entries.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>
#include <drawcore/view.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_graphics.h"
#include "common/devices/device_model.h"
#include "common/lists/list_sort.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "devicetable/device_data_column.h"
#include "libs/drawmodule/symbol_picture.h"
#include "devicetable/device_table_sheets.h"
#include "records/project_settings_record.h"
#include "libs/chartsettings/table_settings.h"

namespace chartix {
namespace {

// Writes the drawing side of a table entry: headers with symbols and connection names, and under
// them a line for each device of the run. WriteDeviceRunEntry cuts the symbol parts, then the
// terminal points, into blocks; each block gets a header from the first device, and WriteRunLines
// adds the devices. Reading a device replaces the shared work records, so geometry and layout are
// rebuilt after a read, and the first device is read again before the next block. The layout table
// is shared and fits only the range laid out last. A narrow last symbol block waits and shares its
// lines with the first terminal block.
constexpr int kEntryLayer = 3;
constexpr int kDesignationStyle = 3;    // the fourth device-table text style (+2716)
constexpr int kTerminalNameStyle = 5;   // connection and terminal names (+2820)
constexpr int kPointDescriptionStyle = 6;  // terminal point descriptions (+2872)
constexpr int kNumbersStyle = 7;        // sheet and column of a part (+2924)
constexpr int kAnchorLeftMiddle = 3;
constexpr int kAnchorCentre = 4;
constexpr int kStructureMessage = 159;
constexpr int kTenMillimetreZones = 0x02;  // byte 12 of the project settings
constexpr int kSharedLineLimit = 42;    // symbol cells from which no terminal point fits beside them
constexpr double kDescriptionRoom = 32.0;
constexpr double kMarkTextX = 143.5;
constexpr double kSymbolOriginAbove = 17.0;
constexpr int kPlacedPart = 2;          // the part's state once it stands on a circuit page
constexpr double kConnectionCircle = 0.75;  // radius of the circle measured at a connection
constexpr int kCertifiedSymbolBase = 2048;  // symbol numbers from here on name certified symbols

// The entry being written: the symbol cells on the current line and the header they share with
// the first terminal block.
struct EntryState {
  // Symbol cells already taken on a shared line; the terminal cells start behind them. It is 0 for
  // a terminal block of its own, so the same x formulas serve both cases.
  int cells = 0;
  // The sheet cursor's y at the symbol header whose lines are still to be written. -1 means that
  // no header is waiting.
  int sharedY = -1;
  int sharedFrom = 0, sharedTo = 0;
};

bool EntryHasLines() { return EntryHeightLowerBound() != kBareEntryHeight; }

void EntryLine(const LineStyleData& style, double x1, double y1, double x2, double y2) {
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  WriteTableLine();
}

void EntryGridLine(double x1, double y1, double x2, double y2) {
  if (const ProjectSettingsRecord* s = Settings()) EntryLine(s->device_table_grid_line_style, x1, y1, x2, y2);
}

void EntryText(int slot, int anchor, double x, double y, double angle, const std::string& text) {
  if (text.empty()) return;
  // The anchor is set on a local copy, so the slot's own style stays as the settings give it.
  TextStyleData style = TableTextStyle(slot);
  style.TextPosition = anchor;
  WriteTableText(style, x, y, angle, text.c_str());
}

std::string EntryFieldText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// The device-table name of a connection or terminal point with its sub-device's prefix.
std::string EntryTerminalName(const char* name, int index, int kind) {
  char prefix[8] = {0};
  GetSubDevicePrefix(index, kind, prefix);
  char own[DEVICE_PART_TERMINALS + 1] = {0};
  // A name may use all nine bytes without a terminating zero; the zeroed buffer supplies one.
  memcpy(own, name, strnlen(name, 9));
  char out[16] = {0};
  ComposeTerminalName(out, prefix, own);
  return out;
}

// A terminal point's description, upright at x: up to 32 mm, then the rest up to 32 mm more 2.5 mm
// to its right. A description beginning with "?" is none.
void WritePointDescription(double x, const char* text) {
  std::string d = EntryFieldText(text, 72);
  if (d.empty() || d[0] == '?') return;
  while (!d.empty() && static_cast<unsigned char>(d.back()) <= ' ') d.pop_back();
  const TextStyleData style = TableTextStyle(kPointDescriptionStyle);
  const double y = kTableTop - DeviceSheets().y - kDrawingBand + 1.5;
  // Two columns at most: what is left after the second is dropped.
  for (int column = 0; column < 2 && !d.empty(); ++column) {
    size_t cut = d.size();
    if (TxtBefHosszUserKiszamol(d.c_str(), &style) > kDescriptionRoom) {
      cut = 0;
      for (size_t i = 1; i <= d.size(); ++i) {
        if (TxtBefHosszUserKiszamol(d.substr(0, i).c_str(), &style) > kDescriptionRoom) break;
        // Remembers the last blank up to which the text fits, so that the column ends with a whole
        // word. If "main pump feed" fits as far as "main pump f", the cut is 9, right behind
        // "pump".
        if (i < d.size() && d[i] == ' ') cut = i;
      }
      if (cut == 0) {
        // No blank lies within the room, so the word itself is cut where it still fits. Starting
        // at one character makes each pass shorten the text.
        cut = 1;
        while (cut < d.size() && TxtBefHosszUserKiszamol(d.substr(0, cut + 1).c_str(), &style) <= kDescriptionRoom) ++cut;
      }
    }
    EntryText(kPointDescriptionStyle, kAnchorLeftMiddle, x + 2.5 * column, y, 90, d.substr(0, cut));
    d.erase(0, cut);
    while (!d.empty() && d[0] == ' ') d.erase(0, 1);
  }
}

// The sign the entry's symbol parts carry: the project's device sign and the designation of the
// entry's first device, which its header shows; the parts of every device of the entry are fitted
// with it, so that their cells stand under the header's.
std::string& EntrySignHeld() {
  // An empty string means that no entry is in work; EntrySymbolSign and MeasureEntryPartDrawing
  // decide by that.
  static std::string sign;
  return sign;
}
std::string EntrySignOfCurrentDevice() {
  const ProjectSettingsRecord* s = Settings();
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string sign;
  if (s && static_cast<unsigned char>(s->device_sign) > ' ') sign += s->device_sign;
  sign += EntryFieldText(w.designation, sizeof w.designation);
  return sign;
}
// Outside an entry no sign is held, and the current device's own sign is used instead.
std::string EntrySymbolSign() { return EntrySignHeld().empty() ? EntrySignOfCurrentDevice() : EntrySignHeld(); }

// The drawings measured for the entry being written: the parts of its devices are alike, so that
// a part of the same symbol and connection names is measured once an entry.
struct MeasuredEntryPart {
  int symbol;
  // The composed names, each ended by a line feed, so that "1" and "23" do not match "12" and "3".
  // The sign is not part of the key because it stays the same while the entry is in work.
  std::string names;
  SymbolPartDrawingBounds bounds;
};
std::vector<MeasuredEntryPart>& MeasuredEntryParts() {
  static std::vector<MeasuredEntryPart> parts;
  return parts;
}

// Holds the first device's sign for the entry being written, and its measured parts.
class EntrySignScope {
 public:
  // The entry's first device must be the current one at this moment. Later reads replace the work
  // record but not the sign held here.
  EntrySignScope() {
    EntrySignHeld() = EntrySignOfCurrentDevice();
    MeasuredEntryParts().clear();
  }
  ~EntrySignScope() {
    EntrySignHeld().clear();
    MeasuredEntryParts().clear();
  }
  // A copy would clear the sign and the measurements at its own end, while the entry is still
  // being written.
  EntrySignScope(const EntrySignScope&) = delete;
  EntrySignScope& operator=(const EntrySignScope&) = delete;
};

// For example, 12.3456 becomes 12.35.
double EntryBoundToHundredth(double v) { return round(v * 100) / 100; }

// The device sign and the connection names of part `index` (0-based) about its symbol's origin
// (ox, oy) into the current store: on the sheet drawn at once while the run draws (sheet true),
// in a scratch drawing only written.
void WriteEntrySymbolTexts(const DevicePartRecord& part, int index, double ox, double oy, const std::string& sign,
                           bool sheet) {
  // Both ways place the text alike. The scratch way calls WriteTextRecord directly, so that
  // measuring a part draws nothing on the sheet.
  auto text = [sheet](int slot, int anchor, double x, double y, double angle, const std::string& t) {
    if (sheet) {
      EntryText(slot, anchor, x, y, angle, t);
      return;
    }
    if (t.empty()) return;
    TextStyleData style = TableTextStyle(slot);
    style.TextPosition = anchor;
    WriteTextRecord(style, x, y, angle, 0, t.c_str());
  };
  text(kDesignationStyle, part.signJustification, ox + part.signX, oy + part.signY, part.signAngle, sign);
  // The count comes from a record and indexes a fixed array, so it is held to the array's size.
  const int count = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
  for (int j = 0; j < count; ++j) {
    const DeviceTerminal& t = part.terminals[j];
    text(kTerminalNameStyle, t.nameJustification, ox + t.nameX, oy + t.nameY, t.nameAngle,
         EntryTerminalName(t.name, index, 0));
  }
}

// The part's drawing measured, within an entry once for each symbol and set of connection names.
SymbolPartDrawingBounds MeasureEntryPartDrawing(const DevicePartRecord& part, int index, const std::string& sign) {
  // Without a held sign the sign may change from call to call, and a stored measurement could then
  // belong to another one, so nothing is kept.
  if (EntrySignHeld().empty()) return MeasureSymbolPartDrawing(part, index, sign.c_str());
  std::string names;
  const int count = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
  for (int j = 0; j < count; ++j) names += EntryTerminalName(part.terminals[j].name, index, 0) + '\n';
  std::vector<MeasuredEntryPart>& measured = MeasuredEntryParts();
  for (const MeasuredEntryPart& m : measured)
    if (m.symbol == part.symbolNumber && m.names == names) return m.bounds;
  const SymbolPartDrawingBounds bounds = MeasureSymbolPartDrawing(part, index, sign.c_str());
  measured.push_back({part.symbolNumber, names, bounds});
  return bounds;
}

// The drawings of parts from..to in the drawing band, their origins 17 mm above its foot: each
// symbol pasted from the circuit symbol store with the device's sign and the connection names at
// the places its frame gives them.
void WriteEntrySymbols(int from, int to, double x, double y0) {
  const DevicePartTable& parts = common::CurrentParts();
  const EntryPartLayout& layout = EntryLayout();
  const std::string sign = EntrySymbolSign();
  for (int k = from; k <= to; ++k) {
    const DevicePartRecord& part = parts.parts[k - 1];
    if (part.symbolNumber <= 0) continue;
    // The layout's origin already allows for the frame's left edge, so the symbol's own zero point
    // goes here and its frame starts at the part's left place.
    const double ox = x + layout.origin[k - 1], oy = y0 + kSymbolOriginAbove;
    SetWriteLayer(kEntryLayer);
    // A symbol that cannot be loaded leaves its picture out; its sign and connection names are
    // still written.
    if (drawmodule::LoadSymbolPicture(common::kCircuitSymbolUnit, part.symbolNumber)) drawmodule::PlaceSymbolPicture(ox, oy, 0);
    WriteEntrySymbolTexts(part, k - 1, ox, oy, sign, true);
  }
}

// The device function table of the project: its texts stand upright in the line above the cells.
struct EntryFunctionTable {
  bool on = false, fixed = false, twoLines = false;
  int width = 0;
  TextStyleData style = {};
};
// Without settings the table counts as off, and the line height and function text writers then
// leave the lines at their plain height.
EntryFunctionTable CurrentFunctionTable() {
  EntryFunctionTable t;
  if (const ProjectSettingsRecord* s = Settings()) {
    t.on = (s->device_function_table_flags & 0x1) != 0;
    t.fixed = (s->device_function_table_flags & 0x2) != 0;
    t.twoLines = (s->device_function_table_flags & 0x4) != 0;
    t.width = s->device_function_table_width;
    t.style = s->device_function_table_text_style;
    t.style.TextPosition = kAnchorLeftMiddle;
  }
  return t;
}

// The function text of connection j of symbol part k (1-based) or of terminal point k.
std::string EntryFunctionText(int k, int j, int mode) {
  // Parts are counted from 1 and points from 0, hence the -1 here and none below. For a point, j
  // has no meaning.
  if (mode == 0) return EntryFieldText(common::CurrentParts().parts[k - 1].descriptions[j].text, 72);
  return EntryFieldText(common::CurrentBoxes().points[k].secondText, 72);
}

// Calls the visitor with every function text of the range: parts from..to (mode 0, their
// connections) or points from..to-1 (mode 1).
template <class Visit>
void ForEachFunctionText(int from, int to, int mode, Visit visit) {
  // The range ends differ: parts run up to and including `to`, points stop before it. Parts
  // without a symbol are passed over, as they are in the layout.
  if (mode == 0) {
    const DevicePartTable& parts = common::CurrentParts();
    for (int k = from; k <= to; ++k) {
      const DevicePartRecord& part = parts.parts[k - 1];
      if (part.symbolNumber <= 0) continue;
      const int count = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
      for (int j = 0; j < count; ++j) visit(k, j, EntryFunctionText(k, j, 0));
    }
    return;
  }
  for (int k = from; k < to; ++k) visit(k, 0, EntryFunctionText(k, 0, 1));
}

}  // namespace

int HasFunctionTexts(int from, int to, int mode) {
  bool any = false;
  ForEachFunctionText(from, to, mode, [&any](int, int, const std::string& text) { any = any || !text.empty(); });
  return any ? 1 : 0;
}

// The result is the widest text and not a sum: `width` comes in as the lower bound and is raised
// by each wider text.
int SumFunctionTextWidths(int from, int to, int mode, int width) {
  const EntryFunctionTable t = CurrentFunctionTable();
  ForEachFunctionText(from, to, mode, [&](int, int, const std::string& text) {
    if (text.empty()) return;
    char line1[73] = {0}, line2[73] = {0};
    // With two lines switched on the text is halved before measuring, so the wider half counts.
    // The buffers hold the 72 bytes of a field and a terminating zero.
    SplitTextAtBalancedBlank(t.twoLines ? 1 : 0, text.c_str(), line1, line2, &t.style);
    const double w = std::max(TxtBefHosszUserKiszamol(line1, &t.style), TxtBefHosszUserKiszamol(line2, &t.style));
    // Rounded to a whole millimetre with one more as margin: 23.4 gives 24 and 23.6 gives 25.
    width = std::max(width, static_cast<int>(w + 0.5) + 1);
  });
  return width;
}

int EntryLineHeight(int from, int to, int mode) {
  const EntryFunctionTable t = CurrentFunctionTable();
  if (!t.on) return kDeviceLineHeight;
  // A fixed table adds its full width as soon as one text of the range is not empty, and nothing
  // when there is none. A table that is not fixed grows with its widest text.
  if (t.fixed) return kDeviceLineHeight + (HasFunctionTexts(from, to, mode) ? t.width : 0);
  return kDeviceLineHeight + SumFunctionTextWidths(from, to, mode, 0);
}

namespace {

// The function texts of the line's range upright above the cells, each with a rule on its right.
void WriteEntryFunctionTexts(int from, int to, int mode, int h, const EntryState& entry) {
  const EntryFunctionTable t = CurrentFunctionTable();
  // A height no greater than the plain line means that no room was reserved for function texts, so
  // neither texts nor rules are written.
  if (!t.on || h <= kDeviceLineHeight) return;
  // The cells keep the lowest kDeviceLineHeight of the line, and the texts start above them. With
  // 20 added to the line's height, y is 20 below its top.
  const double top = kTableTop - DeviceSheets().y, y = top - h + kDeviceLineHeight;
  const EntryPartLayout& layout = EntryLayout();
  ForEachFunctionText(from, to, mode, [&](int k, int j, const std::string& text) {
    // A terminal point is two cells wide and its text stands on the middle of the two. On a shared
    // line the symbol cells come first.
    const double x = mode == 0 ? kDrawingX + layout.connection[k - 1][j]
                               : kDrawingX + (entry.cells + 2 * (k - from) + 1) * kCellWidth;
    if (!text.empty()) {
      // Split only when the text is longer than the room reserved for it; a short text stays on
      // one line even with two lines switched on.
      if (t.twoLines && TxtBefHosszUserKiszamol(text.c_str(), &t.style) > h - kDeviceLineHeight) {
        char line1[73] = {0}, line2[73] = {0};
        SplitTextAtBalancedBlank(1, text.c_str(), line1, line2, &t.style);
        const double half = mode == 0 ? t.style.TextHeigth / 2 - 0.3 : 1.8;
        WriteTableText(t.style, x - half, y, 90, line1);
        WriteTableText(t.style, x + half, y, 90, line2);
      } else {
        WriteTableText(t.style, x, y, 90, text.c_str());
      }
    }
    // Drawn for an empty text too, so that the columns above the cells stay separated.
    EntryGridLine(x + 2.5, y, x + 2.5, top);
  });
}

// 1 when symbol part (kind 0) or terminal point (kind 1) `index` (0-based) is the first of a
// sub-device's run.
bool StartsSubDevice(int index, int kind) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  // The sub-devices' runs lie end to end from this index. With a start of 4 and counts of 3, 0 and
  // 2, the runs begin at 4 and 7.
  int start = kind == 0 ? w.subFirstPart : w.subFirstPoint;
  for (int i = 0; i < DEVICE_SUB_DEVICES && w.subTypeReferences[i] > 0; ++i) {
    const int length = kind == 0 ? w.subPartCounts[i] : w.subPointCounts[i];
    // An empty run has no first item. Without this test it would claim the start of the run after
    // it.
    if (length <= 0) continue;
    if (index == start) return true;
    start += length;
  }
  return false;
}

bool SubDeviceSeparatorsOn() {
  const ProjectSettingsRecord* s = Settings();
  return s && s->ListSubDevices && s->SubDeviceSeparators;
}

// The header block over symbol parts from..to (mode 0) or terminal points from..to-1 (mode 1,
// beside the shared symbol cells): the frame lines and the names in the name band.
void WriteEntryPartHeader(int from, int to, int cells, int mode, bool closeFull, const EntryState& entry) {
  const DeviceSheetCursor& c = DeviceSheets();
  const double y0 = kTableTop - c.y - kDrawingBand;
  const double top = y0 + kDrawingBand, names = y0 - kNameBand;
  // A terminal header starts where the symbol cells end; for a block of its own entry.cells is 0
  // and it starts at the drawing edge.
  const double x0 = mode == 0 ? kDrawingX : kDrawingX + kCellWidth * entry.cells;
  const double width = mode == 0 ? kCellWidth * cells : 2 * kCellWidth * (to - from);
  for (double y : {top, y0, names}) EntryGridLine(x0, y, x0 + width, y);
  // The right-hand line crosses both bands only when the header closes here. When terminal points
  // follow beside it, it stops at the foot of the drawing band.
  EntryGridLine(x0 + width, names, x0 + width, closeFull ? top : y0);
  const DevicePartTable& parts = common::CurrentParts();
  const EntryPartLayout& layout = EntryLayout();
  bool first = true;
  if (mode == 0) {
    // Uses the shared layout, as the loop below does, so LayoutSymbolPartCells must have run last
    // for exactly this range.
    WriteEntrySymbols(from, to, kDrawingX, y0);
    for (int k = from; k <= to; ++k) {
      const DevicePartRecord& part = parts.parts[k - 1];
      if (part.symbolNumber <= 0) continue;
      // The first part of a sub-device is set off through both bands.
      if (SubDeviceSeparatorsOn() && StartsSubDevice(k - 1, 0)) {
        const double x = kDrawingX + layout.left[k - 1];
        EntryGridLine(x, names, x, top);
      }
      const int count = std::min<int>(std::max<int>(part.terminalCount, 0), DEVICE_PART_TERMINALS);
      int order[DEVICE_PART_TERMINALS];
      // The names are put in sorted order while the places stay in column order: the j-th column
      // takes the j-th name of the sort.
      SortSymbolTerminalOrder(part, order);
      for (int j = 0; j < count; ++j) {
        const double x = kDrawingX + layout.connection[k - 1][j];
        // The rule stands left of each connection but the header's first, where it would fall at
        // the start of the block. `first` carries over from part to part for that reason.
        if (!first) EntryGridLine(x - 2.5, names, x - 2.5, y0);
        first = false;
        EntryText(kTerminalNameStyle, kAnchorLeftMiddle, x, names + 1.5, 90,
                  EntryTerminalName(part.terminals[order[j]].name, k - 1, 0));
      }
    }
    return;
  }
  const DeviceBoxTable& boxes = common::CurrentBoxes();
  const ProjectSettingsRecord* s = Settings();
  // Descriptions are shown only for a device with a type.
  const bool descriptions = s && s->ShowPointDescriptions && common::CurrentDevice().typeReference >= 1;
  for (int k = from; k < to; ++k) {
    const double x = x0 + kCellWidth + 2 * kCellWidth * (k - from);
    if (k > from) {
      const bool subDevice = SubDeviceSeparatorsOn() && StartsSubDevice(k, 1);
      // A new sub-device is set off through both bands, other points in the name band only.
      EntryGridLine(x - kCellWidth, names, x - kCellWidth, subDevice ? top : y0);
    }
    EntryText(kTerminalNameStyle, kAnchorLeftMiddle, x, names + 1.5, 90, EntryTerminalName(boxes.points[k].name, k, 1));
    if (descriptions) WritePointDescription(x, boxes.points[k].description);
  }
}

// The sheet and column of symbol part k (mode 0) or terminal point k (mode 1) in its cell.
void WriteEntryCell(int k, int mode, int from, int h, const EntryState& entry) {
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const double top = kTableTop - DeviceSheets().y;
  // Measured from the foot of the line, so the numbers keep their place when function texts make
  // the line taller.
  const double y = top - h + 5;
  if (mode == 0) {
    const DevicePartRecord& part = common::CurrentParts().parts[k - 1];
    const double x = kDrawingX + EntryLayout().centre[k - 1];
    // A placed part gets the taller of the lines and its sheet and column; any other gets the line
    // at -2 in the second style and no numbers.
    if (part.state == kPlacedPart) {
      EntryLine(s->device_table_line_style_1, x - 3, y + 4, x - 3, y - 4);
      WritePlacementTexts(part.pageNumber, part.column, x, y);
    } else {
      EntryLine(s->device_table_line_style_2, x - 2, y + 4, x - 2, y - 4);
    }
    return;
  }
  const DeviceBoxTable& boxes = common::CurrentBoxes();
  const DeviceTerminalPoint& point = boxes.points[k];
  const double x = kDrawingX + (entry.cells + 2 * (k - from) + 1) * kCellWidth;
  // Owner 0 means that the point is in no box, so there is no place to show.
  if (point.ownerBox == 0) {
    EntryLine(s->device_table_line_style_2, x - 2, y + 4, x - 2, y - 4);
    return;
  }
  // Box numbers count from 1 and the table from 0. A number outside 1 to 249 falls back on the
  // first box.
  const int owner = point.ownerBox >= 1 && point.ownerBox <= 249 ? point.ownerBox - 1 : 0;
  const DeviceBoxPart& box = boxes.boxes[owner];
  int column = box.column;
  // With a side of -1 the box's own column stands. Otherwise the distance is divided by 5 to give
  // columns: column 12 and side 15 give 15, and side 32000 with a box 40 wide gives 20.
  if (point.side != -1) column += (point.side == 32000 ? box.width : point.side) / 5;
  EntryLine(s->device_table_line_style_1, x - 3, y + 4, x - 3, y - 4);
  WritePlacementTexts(box.pageNumber, column, x, y);
}

// The construction-state mark of the current device's line (while the tables mark the states):
// the state's fill over the line from the data column to the end of its cells, then the state's
// mark text in the mark column.
void WriteStateMark(double top, int h, double right) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || !s->device_state_marking) return;
  const int state = common::CurrentDevice().flags[3];
  // The state indexes the table below, which has five rows; other values get no mark.
  if (state < 0 || state > 4) return;
  struct Mark { int textBit, fillBit; const TextStyleData* style; const FillStyleData* fill; const char* text; };
  // The rows follow the state numbers, so their order must not change. Each row holds a text bit
  // and a fill bit of the same flags: state 0 with flags 3 shows both, with flags 2 only the fill.
  const Mark kMarks[] = {
      {0, 1, &s->device_new_mark_text_style, &s->device_new_mark_fill, s->device_new_mark_text},
      {2, 3, &s->device_existing_mark_text_style, &s->device_existing_mark_fill, s->device_existing_mark_text},
      {4, 5, &s->device_reused_mark_text_style, &s->device_reused_mark_fill, s->device_reused_mark_text},
      {6, 7, &s->device_demolish_mark_text_style, &s->device_demolish_mark_fill, s->device_demolish_mark_text},
      {12, 13, &s->device_replace_mark_text_style, &s->device_replace_mark_fill, s->device_replace_mark_text},
  };
  const Mark& m = kMarks[state];
  const int32_t flags = s->device_state_mark_flags;
  if (flags & (1 << m.fillBit)) {
    DrawingSettingsBlock* d = Host() ? Host()->drawing_settings : nullptr;
    if (d) {
      // The outline has to be in the element buffer and the fill style in the drawing's settings
      // before the filled record is written, since record_write is given neither.
      SetRectanglePolyline(&s->device_table_grid_line_style, kDataColumnRule, top - h, right - kDataColumnRule, h);
      StorePolylineInElementBuffer(s->device_table_grid_line_style);
      d->elementFillStyle = *m.fill;
      SetWriteLayer(kEntryLayer);
      record_write(DC_REC_FILLED);
      if (common::PageRunLiveRedraw()) FillLineDraw(1);
    }
  }
  if (flags & (1 << m.textBit))
    WriteTableText(*m.style, kMarkTextX, top - h / 2.0, 0, EntryFieldText(m.text, 31).c_str());
}

// One device's line under a header: the state mark, the designation and explanation, the cells of
// the range with rules between them and on the right, and under the run's last device the rule
// that closes it. fillRight: where the line's cells end (the terminal cells' end on a shared line).
void WriteEntryLine(const DeviceTableRow& row, int from, int to, int mode, int cells, bool last, int h,
                    const EntryState& entry, bool writeTexts, double fillRight = 0) {
  const double top = kTableTop - DeviceSheets().y;
  // Off for the terminal half of a shared line, whose symbol half has already written the mark,
  // the designation and the explanation.
  if (writeTexts) {
    const double cellsEnd = mode == 0 ? kDrawingX + kCellWidth * cells
                                      : kDrawingX + kCellWidth * (entry.cells + 2 * (to - from));
    // The mark comes first, so that the texts and rules of the line are written after its fill. On
    // a shared line fillRight carries the fill across the terminal cells as well.
    WriteStateMark(top, h, fillRight > 0 ? fillRight : cellsEnd);
    WriteEntryDeviceLine(row.device, h);
    const DeviceWorkRecord& w = common::CurrentDevice();
    const ProjectSettingsRecord* s = Settings();
    const std::string explanation = EntryFieldText(w.deviceName, sizeof w.deviceName);
    if (s && !explanation.empty())
      WriteTableText(s->device_table_explanation_text_style, kDataTextX, top - h / 2.0, 0, explanation.c_str());
  }
  double right;
  if (mode == 0) {
    const DevicePartTable& parts = common::CurrentParts();
    bool firstPart = true;
    for (int k = from; k <= to; ++k) {
      if (parts.parts[k - 1].symbolNumber <= 0) continue;
      if (!firstPart) {
        const double x = kDrawingX + EntryLayout().left[k - 1];
        // A rule stands before each part but the first. Parts without a symbol take no cell and do
        // not count as the first.
        EntryGridLine(x, top, x, top - h);
      }
      firstPart = false;
      WriteEntryCell(k, 0, from, h, entry);
    }
    right = kDrawingX + kCellWidth * cells;
  } else {
    for (int k = from; k < to; ++k) {
      if (k > from) {
        const double x = kDrawingX + (entry.cells + 2 * (k - from)) * kCellWidth;
        EntryGridLine(x, top, x, top - h);
      }
      WriteEntryCell(k, 1, from, h, entry);
    }
    right = kDrawingX + kCellWidth * (entry.cells + 2 * (to - from));
  }
  WriteEntryFunctionTexts(from, to, mode, h, entry);
  EntryGridLine(right, top, right, top - h);
  // On a shared line each half closes its own stretch: the symbol call from the drawing edge, the
  // terminal call from the end of the symbol cells.
  if (last) EntryGridLine(mode == 0 ? kDrawingX : kDrawingX + kCellWidth * entry.cells, top - h, right, top - h);
}

// Reads each device of the run again to list its counts, which leaves another device current.
// WriteRunLines ends the entry right after the call, so nothing goes on from those records.
void ReportStructureMismatch(const DeviceTableRows& table, int first, int count) {
  const int unit = common::Stores().fieldUnit;
  WriteErrorReportMessage(kStructureMessage, -1, -1, -1);
  WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST,
                       "Azonos t\xedpus\xfa k\xe9sz\xfcl\xe9kek szimb\xf3lum/doboz fel\xe9p\xedt\xe9se elt\xe9r\xf5 a tervben!");
  for (int k = first; k < first + count && k < table.count; ++k) {
    const DeviceTableRow& row = table.rows[k];
    // A device that cannot be read is left out of the list, and the others are still reported.
    if (ReadDeviceWorkRecord(unit, row.device, 1, 1) < 0) continue;
    char place[96] = {0};
    MakePlacePanelName(1, row.place, row.panel, place);
    const std::string line = std::string("   Hib\xe1s k\xe9sz\xfcl\xe9k: ") + place + "-" +
                             EntryFieldText(row.designation, sizeof row.designation);
    WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
    char counts[128];
    snprintf(counts, sizeof counts, "      Szimb\xf3l r\xe9szek sz\xe1ma: %i. Doboz r\xe9szek sz\xe1ma= %i.",
             EntrySymbolPartCount(), EntryTerminalPointCount());
    WriteErrorReportLine(REPORT_CONTINUATION, counts);
  }
}

// The progress item of an entry: "<device label>:<place> -<designation> <type label>=<type>".
void ShowEntryProgress(const DeviceTableRow& row) {
  const DeviceSheetCursor& c = DeviceSheets();
  const DeviceWorkRecord& w = common::CurrentDevice();
  char place[96] = {0};
  MakePlacePanelName(1, row.place, 0, place);
  char text[256];
  // The two record fields are printed with their size as the limit, since a full field has no
  // terminating zero.
  snprintf(text, sizeof text, "%s:%s -%.*s %s=%.*s", c.deviceLabel, place, static_cast<int>(sizeof row.designation),
           row.designation, c.typeLabel, static_cast<int>(sizeof w.typeName), w.typeName);
  SetProgressItemText(text);
}

// The lines of every device of the run under the header in hand; false when the entry ends (a
// device that cannot be read, one of another structure, a full series or a stopped run).
bool WriteRunLines(const DeviceTableRows& table, int first, int count, const EntryState& entry, int from, int to,
                   int mode, int cells, int h, int parts, int points) {
  DeviceSheetCursor& c = DeviceSheets();
  const int unit = common::Stores().fieldUnit;
  // Keeps the run inside the table when the count reaches beyond its last row.
  const int end = std::min(first + count, table.count);
  for (int k = first; k < end; ++k) {
    const DeviceTableRow& row = table.rows[k];
    if (ReadDeviceWorkRecord(unit, row.device, 1, 1) < 0) return false;
    // The header was drawn for the first device's parts and points. A device with other counts
    // would put its numbers under the wrong symbols, so the whole entry stops here.
    if (EntrySymbolPartCount() != parts || EntryTerminalPointCount() != points) {
      ReportStructureMismatch(table, first, count);
      return false;
    }
    // The read brought in this device's own part records, so the frame sizes and connection places
    // have to be set again before its cells are laid out.
    PrepareEntryPartGeometry();
    if (mode == 0) LayoutSymbolPartCells(from, to);
    if (AdvanceDeviceTableCursor(h, 0) == 2) WritePlaceHeading(row.place);
    if (c.full || !common::PageRunMayGoOn()) return false;
    const bool last = k == end - 1;
    if (mode == 1 && entry.sharedY != -1) {
      // The shared line needs the layout of the symbol block, which the caller's passes over other
      // ranges may have replaced.
      LayoutSymbolPartCells(entry.sharedFrom, entry.sharedTo);
      WriteEntryLine(row, entry.sharedFrom, entry.sharedTo, 0, entry.cells, last, h, entry, true,
                     kDrawingX + kCellWidth * (entry.cells + 2 * (to - from)));
      // The second half of the same line: same cursor, same height, texts off. The cursor is not
      // advanced between the two calls.
      WriteEntryLine(row, from, to, 1, cells, last, h, entry, false);
    } else {
      WriteEntryLine(row, from, to, mode, cells, last, h, entry, true);
    }
  }
  return true;
}

}  // namespace

EntryPartLayout& EntryLayout() {
  // One table for all callers, indexed by part number less 1, with places measured from the
  // drawing edge. LayoutSymbolPartCells overwrites only the parts of its range.
  static EntryPartLayout layout;
  return layout;
}

int EntrySymbolPartCount() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int held = std::clamp<int>(w.symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
  if (w.typeReference >= 1) return held;
  // A device without a type counts up to its last part with a symbol, gaps included: symbols 5, 0,
  // 7, 0 give 3. The numbering of the parts stays intact that way.
  int count = 0;
  for (int g = 0; g < held; ++g)
    if (common::CurrentParts().parts[g].symbolNumber > 0) count = g + 1;
  return count;
}

int EntryTerminalPointCount() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const int held = std::clamp<int>(w.terminalPointCount, 0, DEVICE_TERMINAL_POINTS);
  if (w.typeReference >= 1) return held;
  // The same rule for points, where an owner box takes the place of the symbol: the count reaches
  // to the last owned point.
  int count = 0;
  for (int k = 0; k < held; ++k)
    if (common::CurrentBoxes().points[k].ownerBox != 0) count = k + 1;
  return count;
}

void PrepareEntryPartGeometry() {
  DevicePartTable& parts = common::CurrentParts();
  const int count = EntrySymbolPartCount();
  // Holds the measured parts without gaps; fittedIndex leads back from a place here to the part's
  // own index.
  FittedSymbolPart fitted[DEVICE_SYMBOL_PARTS];
  int fittedIndex[DEVICE_SYMBOL_PARTS];
  int drawn = 0;
  const std::string sign = EntrySymbolSign();
  for (int g = 0; g < count; ++g) {
    DevicePartRecord& part = parts.parts[g];
    if (part.symbolNumber <= 0) continue;
    // A part whose frame cannot be loaded keeps the values of its record and takes no part in the
    // fitting.
    if (LoadSymbolFrame(common::kCircuitSymbolUnit, part.symbolNumber) != 0) continue;
    const SymbolFrameRecord& frame = common::FrameWorkRecord();
    // These fields must be set before the measuring below, which places the sign, the names and
    // the connection circles by them.
    part.rect[0] = frame.frame.left[0];
    part.rect[1] = frame.frame.lower[0];
    part.rect[2] = frame.frame.right[0];
    part.rect[3] = frame.frame.upper[0];
    const int connections = std::clamp<int>(frame.connectPointCount, 0, DEVICE_PART_TERMINALS);
    part.terminalCount = static_cast<int16_t>(connections);
    for (int j = 0; j < connections; ++j) {
      part.terminals[j].x = frame.connectPoints[j].position[0][0];
      part.terminals[j].y = frame.connectPoints[j].position[0][1];
      part.terminals[j].nameX = frame.connectPoints[j].name[0].x;
      part.terminals[j].nameY = frame.connectPoints[j].name[0].y;
      part.terminals[j].nameAngle = frame.connectPoints[j].name[0].angle;
      part.terminals[j].nameJustification = frame.connectPoints[j].name[0].sizeCode;
    }
    part.signX = frame.deviceSign[0].x;
    part.signY = frame.deviceSign[0].y;
    part.signAngle = frame.deviceSign[0].angle;
    part.signJustification = frame.deviceSign[0].sizeCode;
    const SymbolPartDrawingBounds bounds = MeasureEntryPartDrawing(part, g, sign);
    // Nothing was drawn for the part, so there are no bounds to fit and its rectangle stays the
    // frame's.
    if (!bounds.found) continue;
    FittedSymbolPart& f = fitted[drawn];
    f.connections = connections;
    f.symbol = part.symbolNumber;
    f.left = bounds.left;
    f.right = bounds.right;
    f.frameLeft = part.rect[0];
    f.frameRight = part.rect[2];
    fittedIndex[drawn++] = g;
  }
  if (chartsettings::DeviceTableSymbolSize()) {
    FitSymbolPartFrames(fitted, drawn);
  } else {
    // Without fitting, a part with fewer than two connections takes the width of its drawing; with
    // two or more it keeps its frame.
    for (int i = 0; i < drawn; ++i)
      if (fitted[i].connections < 2) {
        fitted[i].frameLeft = fitted[i].left;
        fitted[i].frameRight = fitted[i].right;
      }
  }
  for (int i = 0; i < drawn; ++i) {
    DevicePartRecord& part = parts.parts[fittedIndex[i]];
    // Only the left and right edges change, since the parts stand side by side; the heights stay
    // those of the frame.
    part.rect[0] = static_cast<float>(fitted[i].frameLeft);
    part.rect[2] = static_cast<float>(fitted[i].frameRight);
  }
}

SymbolPartDrawingBounds MeasureSymbolPartDrawing(const DevicePartRecord& part, int index, const char* sign) {
  SymbolPartDrawingBounds out;
  // Drawing 0 serves as scratch space and is cleared before and after, so it must hold nothing
  // that is still needed. The drawing selected before is put back at the end.
  const int previous = DrawingDataAdress(0);
  grafik_layers_clear();
  if (part.symbolNumber > 0) drawmodule::LoadSymbolPicture(common::kCircuitSymbolUnit, part.symbolNumber);
  // Selected again after the symbol has been loaded, so that the texts and circles go to the
  // scratch drawing whatever the loading left selected.
  DrawingDataAdress(0);
  WriteEntrySymbolTexts(part, index, 0, 0, sign ? sign : "", false);
  LineStyleData circle = {};
  if (const ProjectSettingsRecord* s = Settings()) circle = s->device_table_grid_line_style;
  const int count = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
  // The circles make each connection count in the bounds even where no line reaches it: one at x =
  // 0 extends the drawing to at least -0.75.
  for (int j = 0; j < count; ++j) WriteCircleRecord(&circle, part.terminals[j].x, part.terminals[j].y, kConnectionCircle);
  DrawPoint low = {1, 1}, high = {0, 0};
  // When no extent is found, `found` stays false and the caller leaves the part out of the
  // fitting.
  if (RajzHatarKeres(&low, &high, 0, 0)) {
    out.found = true;
    out.left = EntryBoundToHundredth(low.x);
    out.bottom = EntryBoundToHundredth(low.y);
    out.right = EntryBoundToHundredth(high.x);
    out.top = EntryBoundToHundredth(high.y);
  }
  grafik_layers_clear();
  DrawingDataAdress(previous);
  return out;
}

void FitSymbolPartFrames(FittedSymbolPart* parts, int count) {
  if (!parts || count <= 0) return;
  // Measured bounds are a few hundred millimetres at most; the steps stop well beyond that.
  constexpr int kMostSteps = 4000;
  for (int i = 0; i < count; ++i) {
    FittedSymbolPart& p = parts[i];
    const bool first = i == 0, last = i == count - 1;
    if (first)
      for (int n = 0; n < kMostSteps && p.frameLeft > p.left; ++n) p.frameLeft -= 1;
    // A certified symbol without connections, standing before a part that has some, gives up its
    // fitted frame for whole cells, so that the next part's connections keep to the cells.
    if (p.connections == 0 && p.symbol >= kCertifiedSymbolBase && !last && parts[i + 1].connections > 0) {
      FittedSymbolPart& next = parts[i + 1];
      // Cut towards zero, so the width is rounded down to whole cells.
      p.right = trunc(p.right / kCellWidth) * kCellWidth;
      p.frameRight = p.right;
      p.left = 0;
      const bool drawingLeft = next.left < 0, frameLeft = next.frameLeft < 0;
      if (drawingLeft) next.left = std::min(next.left + kCellWidth, 0.0);
      if (frameLeft) next.frameLeft = std::min(next.frameLeft + kCellWidth, 0.0);
      // When the next part reaches left of its origin with both drawing and frame, one cell passes
      // from this part to it. Its edges were first brought up to at most 0, so an edge that
      // reached 0 ends exactly one cell to the left.
      if (drawingLeft && frameLeft) {
        if (first) p.left = -kCellWidth;
        else p.frameLeft -= kCellWidth;
        p.right -= kCellWidth;
        p.frameRight -= kCellWidth;
        next.left -= kCellWidth;
        next.frameLeft -= kCellWidth;
      }
    }
    if (!first) {
      const FittedSymbolPart& before = parts[i - 1];
      // Compares how far the part before sticks out of its frame with the free room left of this
      // drawing. An overhang of 1.5 against a room of 0.5 needs one step to the left; the 0.01
      // keeps a rounding rest from costing another.
      for (int n = 0; n < kMostSteps && (before.right - before.frameRight) - (p.left - p.frameLeft) > 0.01; ++n)
        p.frameLeft -= 1;
    }
    // Nothing follows the last part to make room for its overhang, so its own frame grows: 10 with
    // a drawing up to 11.2 becomes 12.
    if (last)
      for (int n = 0; n < kMostSteps && p.right > p.frameRight; ++n) p.frameRight += 1;
  }
}

int LayoutSymbolPartCells(int from, int to) {
  EntryPartLayout& layout = EntryLayout();
  const DevicePartTable& parts = common::CurrentParts();
  // The running offset starts at 0 for each call, so places are relative to the first part of the
  // range and not to the entry.
  double o = 0;
  for (int k = std::max(from, 1); k <= to && k <= DEVICE_SYMBOL_PARTS; ++k) {
    const DevicePartRecord& part = parts.parts[k - 1];
    if (part.symbolNumber <= 0) continue;
    const int connections = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
    const double x1 = std::min(part.rect[0], part.rect[2]), x2 = std::max(part.rect[0], part.rect[2]);
    double span = x2 - x1;
    if (connections == 0 && x2 == 0) span += 5;
    // A part needs a cell for each connection, or the width of its frame if that is greater.
    const double width = std::max(kCellWidth * connections, span);
    layout.left[k - 1] = o + 2.5;
    for (int j = 0; j < std::max(connections, 1) && j < DEVICE_PART_TERMINALS; ++j)
      layout.connection[k - 1][j] = o + kCellWidth * (j + 1);
    // Puts the frame's left edge on the part's left place. With o at 10 and a frame starting at -4
    // the origin is 16.5, and the edge falls at 12.5, the value of `left`.
    layout.origin[k - 1] = o - x1 + 2.5;
    layout.centre[k - 1] = o + width / 2 + 2.5;
    o += width;
  }
  // The small amount taken off keeps a rounding rest from adding a cell. Widths of exactly five
  // cells give 6 and of five and a half give 7; a range without symbols gives 2.
  return o == 0 ? 2 : static_cast<int>(ceil(o / kCellWidth - 1e-9)) + 1;
}

int LayoutEntryParts() {
  EntryPartLayout& layout = EntryLayout();
  // Clears what the previous entry left behind, since parts without a symbol are skipped by the
  // layout and would keep old places.
  layout = EntryPartLayout();
  layout.partCount = EntrySymbolPartCount();
  layout.cells = std::max(LayoutSymbolPartCells(1, layout.partCount), 2);
  return layout.cells;
}

// Takes further parts while the block stays within kBlockCells. The first part is taken unseen, so
// a block has at least one even if that is too wide. The trial layouts overwrite the shared table,
// and the caller has to lay out the chosen range again.
int SymbolBlockEnd(int from, int count) {
  int to = from;
  while (to < count && LayoutSymbolPartCells(from, to + 1) <= kBlockCells) ++to;
  return to;
}

void SortSymbolTerminalOrder(const DevicePartRecord& part, int order[DEVICE_PART_TERMINALS]) {
  const int count = std::clamp<int>(part.terminalCount, 0, DEVICE_PART_TERMINALS);
  static char names[DEVICE_PART_TERMINALS][10];
  for (int j = 0; j < DEVICE_PART_TERMINALS; ++j) {
    memset(names[j], 0, sizeof names[j]);
    if (j < count) memcpy(names[j], part.terminals[j].name, strnlen(part.terminals[j].name, 9));
    else memset(names[j], 254, 9);  // the empty slots sort last
  }
  // The sort moves the numbers in this shared table and leaves the names in place; the comparison
  // finds the names through it. Another sort that uses the table must not run in between.
  std::vector<int>& index = common::SortIndexTable();
  index.resize(DEVICE_PART_TERMINALS);
  for (int j = 0; j < DEVICE_PART_TERMINALS; ++j) index[static_cast<size_t>(j)] = j;
  ShakerSortItems(names, DEVICE_PART_TERMINALS, 1,
                  [](void* items, int i, int j) {
                    const char(*n)[10] = static_cast<const char(*)[10]>(items);
                    const std::vector<int>& at = common::SortIndexTable();
                    return CompareTextNumeric(n[at[static_cast<size_t>(i)]], n[at[static_cast<size_t>(j)]], 9);
                  },
                  SwapSortIndex);
  // The entry for a place is the index of the terminal that belongs there: "3", "1", "2" give 1,
  // 2, 0. Callers use only the first terminalCount entries.
  for (int j = 0; j < DEVICE_PART_TERMINALS; ++j) order[j] = index[static_cast<size_t>(j)];
}

int ColumnZone(int column) {
  const ProjectSettingsRecord* s = Settings();
  const bool tens = s && (s->cross_reference_mode & kTenMillimetreZones) != 0;
  // Column 23 is zone 5 with steps of 5 and zone 3 with steps of 10; zones count from 1.
  return tens ? column / 10 + 1 : column / 5 + 1;
}

void WritePlacementTexts(int page, int column, double x, double y) {
  auto number = [](int value) {
    char text[16];
    snprintf(text, sizeof text, "%-2i", value);
    std::string s = text;
    // The format pads a single digit to two places; the blank is removed so that the number is
    // centred by itself.
    if (s.size() == 2 && s[1] == ' ') s.pop_back();
    return s;
  };
  // The page number is raised by the first page count, so page 3 with a count of 2 is shown as 5.
  // The column below it is turned into a zone.
  EntryText(kNumbersStyle, kAnchorCentre, x, y + 2.5, 0, number(page + common::Pages().counts[0]));
  EntryText(kNumbersStyle, kAnchorCentre, x, y - 2.5, 0, number(ColumnZone(column)));
}

void WriteEntryDeviceLine(int device, int h) {
  const DeviceSheetCursor& c = DeviceSheets();
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  std::string text;
  if (static_cast<unsigned char>(s->device_sign) > ' ') text += s->device_sign;
  text.append(w.designation, strnlen(w.designation, sizeof w.designation));
  const double ym = kTableTop - c.y - h / 2.0;
  SetWriteLayer(kEntryLayer);
  // The designation carries the device's number in its graphic type. The type is put back to 0
  // after the text, since later elements would otherwise carry it too.
  SetWriteGrafikType(kDesignationGraphicType + device);
  if (WriteTextRecord(s->device_table_text_styles[kDesignationStyle], kDesignationX, ym, 0, 0, text.c_str()) &&
      common::PageRunLiveRedraw())
    TextDraw(1);
  SetWriteGrafikType(0);
  AppendPageTitleText(text.c_str());
}

void WriteDeviceRunEntry(const DeviceTableRows& table, int first, int count) {
  if (first >= table.count) return;
  // The first device's work record has to be current on entry: the progress text, the counts of
  // parts and points, and the held sign are all taken from it before anything is read.
  ShowEntryProgress(table.rows[first]);
  if (!EntryHasLines()) return;
  DeviceSheetCursor& c = DeviceSheets();
  const DeviceTableRow& head = table.rows[first];
  const int unit = common::Stores().fieldUnit;
  const int parts = EntrySymbolPartCount(), points = EntryTerminalPointCount();
  const EntrySignScope signScope;
  EntryState entry;
  bool firstBlock = true;
  PrepareEntryPartGeometry();
  if (parts > 0) {
    LayoutEntryParts();
    for (int from = 1; from <= parts;) {
      const int to = SymbolBlockEnd(from, parts);
      // Repeats the layout for the chosen range, because SymbolBlockEnd may have left the table
      // laid out for one part too many.
      const int cells = LayoutSymbolPartCells(from, to);
      const int h = EntryLineHeight(from, to, 0);

      // The first header goes where the cursor stands on entry; later blocks have to advance for
      // their own header, which may open a new sheet and repeat the place heading.
      if (!firstBlock) {
        if (AdvanceDeviceTableCursor(kHeaderHeight, h) == 2) WritePlaceHeading(head.place);
        if (c.full) return;
      }
      const bool shared = to == parts && points > 0 && cells < kSharedLineLimit;
      WriteEntryPartHeader(from, to, cells, 0, to == parts && !shared, entry);
      // Only the header is written now. Its range and y are kept, and the terminal loop writes its
      // device lines.
      if (shared) {
        entry.cells = cells;
        entry.sharedY = c.y;
        entry.sharedFrom = from;
        entry.sharedTo = to;
      } else if (!WriteRunLines(table, first, count, entry, from, to, 0, cells, h, parts, points)) {
        return;
      }
      // The first device again for the next block.
      if (ReadDeviceWorkRecord(unit, head.device, 1, 1) < 0) return;
      PrepareEntryPartGeometry();
      firstBlock = false;
      from = to + 1;
    }
  }
  for (int from = 0; from < points;) {
    const bool shared = entry.sharedY != -1;
    // A point takes two cells, so 10 symbol cells cost 6 points of a full block. At 41 cells, the
    // most that still share, the room is kBlockPoints less 21; it has to stay above 0 or the loop
    // would not move on.
    const int room = shared ? kBlockPoints - 1 - entry.cells / 2 : kBlockPoints;
    const int to = std::min(points, from + room);
    int h = EntryLineHeight(from, to, 1);
    // Both halves stand on one line, so the taller one sets the height.
    if (shared) h = std::max(h, EntryLineHeight(entry.sharedFrom, entry.sharedTo, 0));
    if (shared) {
      // Puts the cursor back to the symbol header, with the header's height pending again, so that
      // the terminal header lands beside it and not below.
      c.y = entry.sharedY;
      c.pending = kHeaderHeight;
    } else if (!firstBlock) {
      if (AdvanceDeviceTableCursor(kHeaderHeight, h) == 2) WritePlaceHeading(head.place);
      if (c.full) return;
    }
    WriteEntryPartHeader(from, to, 0, 1, true, entry);
    if (!WriteRunLines(table, first, count, entry, from, to, 1, 0, h, parts, points)) return;
    // WriteRunLines left the last device of the run current; the next header needs the first one
    // again.
    if (ReadDeviceWorkRecord(unit, head.device, 1, 1) < 0) return;
    PrepareEntryPartGeometry();
    // Sharing is for the first terminal block alone: the blocks after it start at the drawing edge
    // with a header of their own.
    entry = EntryState();
    firstBlock = false;
    from = to;
  }
}

}  // namespace chartix
