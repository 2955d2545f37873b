// The device sheets of the device database.
#include "devicesheets/device_sheets.h"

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
#include <hubrix/qualified.h>
#include <tabulon.h>

#include "base/listora_module.h"
#include "cells/cell_layout.h"
#include "cells/list_page_frame.h"
#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/masterdata/symbol_records.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/report/error_report.h"
#include "devicesheets/device_contents.h"
#include "graphiclists/graphic_lists.h"
#include "libs/datascope/data_scope.h"
#include "libs/listmakers/data_list_makers.h"
#include "records/project_settings_record.h"
#include "store/data_list_kinds.h"
#include "store/list_state.h"
#include "symbolsheets/symbol_sheets.h"
#include "textlists/list_texts.h"
#include "textlists/text_list_lines.h"
#include "walkers/list_walk_state.h"
#include "walkers/list_walkers.h"

namespace listora {
namespace {

// Draws one sheet per device type: a header with the nominal-data table at the left and, beside
// it, rows of circuit symbols, box points, single-line symbols and arrangement pictures.
// MakeDeviceSheetList sets up cells, pages and the contents file, then has the walker call
// DrawDeviceSheet for the elements. Each type is read into SheetData and measured before anything
// is placed, because the placement needs the height first. Section rows are then placed one by
// one, and HeaderRest tracks how much of the reserved height is still unused. The record readers
// fill shared buffers, so their results are copied or used before the next read.
constexpr int kSheetProgressText = 166;
constexpr int kDeviceSheetList = 6;
constexpr int kCircuitUnit = 4, kSingleLineUnit = 5, kArrangementUnit = 6;
// Stored symbol numbers above this point into the certified database, where the number is the
// stored one less 2048: 2060 is symbol 12 there.
constexpr int kCertifiedBase = 2048;
// Measured from the row's top: the box ends at 50, the dividing line lies at 35, and the picture's
// placing point is 17 above that line, at 18.
constexpr double kPartBox = 50, kPartDivide = 35, kPictureAbove = 17;
// The separator height of 15 equals the box height less the divide, so the strokes between point
// names reach exactly to the dividing line.
constexpr double kNameStep = 5, kNameLift = 1.5, kSeparator = 15, kSeparatorLeft = 2.5;
constexpr double kSingleLineSlot = 40, kSingleLineBox = 35, kSingleLinePicture = 17.5;
// Multiplied by a character count, this reserves the height of the turned texts; it is an estimate
// from the length and not a measurement.
constexpr double kCharWidth = 1.4;  // the width of the section texts (styles 8 and 9)
constexpr double kArrangementFoot = 10;
constexpr double kLongTextLength = 32, kLongTextLines = 1.33;
const LineStyleData kSheetLine = {0, 1, 0};
const LineStyleData kSheetThinLine = {0, 7, 0};
const char kNoFrameName[] = "Nincs...  ";

// A text written even when it begins with "?" (the "??" of a single-line number out of range).
void DrawMarkText(int style, double x, double y, const std::string& text) {
  const TextStyleData s = ListTextStyle(style);
  if (WriteTextRecord(s, x, y, s.TextDirection, 0, text.c_str()) && common::PageRunLiveRedraw()) TextDraw(3);
}

void Line(double x1, double y1, double x2, double y2, const LineStyleData& style = kSheetLine) {
  // The first point carries the style and the null style of the second continues the same
  // polyline, which DrawPolylineAt then draws.
  AddPolylinePoint(&style, x1, y1);
  AddPolylinePoint(nullptr, x2, y2);
  DrawPolylineAt(0, 0);
}
void Box(double x, double top, double w, double h, const LineStyleData& style = kSheetLine) {
  // Callers give the top edge, as y falls down the sheet, while the rectangle is built from its
  // lower left corner.
  SetRectanglePolyline(&style, x, top - h, w, h);
  DrawPolylineAt(0, 0);
}

// One symbol part of the type, as the sheet shows it.
struct SheetPart {
  // Kept as stored so that the number printed under the part is the project's own; PartUnit works
  // out the unit and local number again when drawing.
  int symbol = -1;           // as stored: above 2048 a certified symbol
  int frame = -1;
  std::string name, frameName;
  std::vector<std::string> points;
  double frameWidth = 0;
  int slots = 1;
};

// What a sheet draws, read when its type is visited.
struct SheetData {
  int unit = -1;
  int type = 0;
  std::vector<int> nominals;
  std::vector<SheetPart> parts;
  // Filled in parallel: index i in both is the same box point.
  std::vector<std::string> boxPoints, boxTexts;
  bool marker = false;
  std::vector<int> singleLine;
  int typeReference = -1;
};

// The unit a symbol number lies in and its number there.
int PartUnit(int symbol, int own, int certifiedKind, int* number) {
  *number = symbol;
  // In the certified scope small numbers go to the certified database as well, unchanged. The
  // result can be negative when no unit is available, which the callers test before using the
  // number.
  if (symbol > kCertifiedBase || CurrentScope() == datascope::kScopeQualified) {
    if (symbol > kCertifiedBase) *number = symbol - kCertifiedBase;
    return OpenQualifiedDataBase_Symbol(nullptr, certifiedKind);
  }
  return own;
}

std::string ElementName(int unit, int level, int element, int length) {
  if (unit < 0 || element < 1) return "";
  char name[64] = {0};
  // A name that cannot be read gives an empty text, so the sheet is still drawn, without it.
  if (DataBaseNameRead(unit, level, element, name, 37) < 0) return "";
  return FieldText(name, sizeof name, length);
}

SheetData ReadSheet(int unit, int type, const KeszulekListSettings& k) {
  SheetData s;
  s.unit = unit;
  s.type = type;
  s.nominals = NominalElements(unit, type);
  // A reference to the shared list, which the symbol read and the single-line read below both
  // fill. What the first one brings has to be copied out before the second runs.
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  if (k.symbolsSection) {
    ReadDeviceSymbolConnectPoints(unit, type);
    const int count = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
    // Set when the type has more parts, or a part more points, than the list holds. The surplus is
    // left out of the sheet and a report line says so.
    bool cut = list.count > DEVICE_CONNECT_POINTS_MAX;
    for (int i = 0; i < count; ++i) {
      const DeviceConnectPoint& d = list.items[i];
      SheetPart part;
      part.symbol = d.symbol_number;
      int number = 0;
      const int partUnit = part.symbol > 0 ? PartUnit(part.symbol, kCircuitUnit, 0, &number) : -1;
      if (d.pointCount > FRAME_CONNECT_POINTS) cut = true;
      const int points = std::max(0, std::min<int>(d.pointCount, FRAME_CONNECT_POINTS));
      for (int j = 0; j < points; ++j) part.points.push_back(FieldText(d.points[j].name, sizeof d.points[j].name));
      // A part whose symbol or unit is missing keeps its empty name and frame -1, but still gets
      // its place and its point names.
      if (partUnit >= 0 && number >= 1) {
        part.name = ElementName(partUnit, 1, number, k.symbolNameLength);
        GetSymbolFrameNumber(partUnit, number, &part.frame);
        SymbolFrameRecord frame;
        memset(&frame, 0, sizeof frame);
        // The width is the distance between the frame's left and right corners, taken as an
        // absolute value so that their order does not matter.
        if (part.frame > 0 && ReadSymbolFrameRecord(partUnit, part.frame, &frame) > 0)
          part.frameWidth = fabs(static_cast<double>(frame.frame.right[0]) - frame.frame.left[0]);
        part.frameName = part.frame > 0 ? ElementName(partUnit, 2, part.frame, k.frameNameLength)
                                        : FieldText(kNoFrameName, sizeof kNoFrameName, k.frameNameLength);
      }
      // Done after the frame is read, since the wider of points and frame decides the slots.
      part.slots = SymbolPartSlots(static_cast<int>(part.points.size()), part.frameWidth);
      s.parts.push_back(part);
    }
    if (cut) {
      char line[160];
      // The limits stand in the text as digits, so a change of the two list constants has to be
      // carried over here.
      snprintf(line, sizeof line, "%s: a t\xedpus r\xe9szei 248-ig, pontjai 16-ig l\xe1tszanak", ElementName(unit, 3, type, 36).c_str());
      WriteErrorReportLine(REPORT_CONTINUATION, line);
    }
    ReadDeviceBoxConnectPoints(unit, type);
    const BoxConnectPointList& box = common::BoxConnectPoints();
    const int points = std::max(0, std::min<int>(box.count, BOX_CONNECT_POINTS_MAX));
    for (int i = 0; i < points; ++i) {
      s.boxPoints.push_back(FieldText(box.items[i].name, sizeof box.items[i].name));
      s.boxTexts.push_back(FieldText(box.items[i].text, sizeof box.items[i].text, 72));
    }
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {0};
    ReadDeviceTypeOptions(unit, 3, type, 12, options);
    // Bit 0 of option byte 6 asks for the marker row ahead of the box points; SplitSymbolSection
    // drops it when there are none.
    s.marker = (options[6] & 1) != 0;
  }
  if (k.singleLineSection) {
    ReadDeviceSingleLineConnectPoints(unit, type);
    const int count = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
    for (int i = 0; i < count; ++i) s.singleLine.push_back(list.items[i].symbol_number);
  }
  // Without the section the reference stays -1, which matches none of the ranges
  // ArrangementSources accepts.
  if (k.arrangementSection) s.typeReference = ReadDeviceArrangementRef(unit, type, -1, nullptr);
  return s;
}

// The heights of the section rows.
double PartRowHeight(const KeszulekListSettings& k) {
  // Symbol and frame names stand side by side and share one band as high as the longer one, while
  // the numbers have a band of their own. Name lengths of 20 and 10 with numbers give 50 + 29.4 +
  // 8.4 = 87.8.
  double band = 0;
  if (k.symbolName) band = std::max(band, (k.symbolNameLength + 1) * kCharWidth);
  if (k.frameName) band = std::max(band, (k.frameNameLength + 1) * kCharWidth);
  if (k.symbolNumber || k.frameNumber) band += 6 * kCharWidth;
  return kPartBox + band;
}
double SingleLineRowHeight(const KeszulekListSettings& k, bool* horizontal) {
  const double band = (k.singleLineNameLength + 1) * kCharWidth;
  *horizontal = band < kSingleLineSlot;
  // Names lie flat while their estimated length is below the slot width of 40: 27 characters give
  // 39.2 and fit, 28 give 40.6 and are turned. A flat row has one or two text lines of 3 under the
  // box of 35, hence 38 or 41.
  if (*horizontal) return k.singleLineNumber ? 41 : 38;
  return kSingleLineBox + band + (k.singleLineNumber ? 6 * kCharWidth : 0);
}

struct SheetGeometry {
  double headerWidth = 110;
  int slots = 1;
  std::vector<SymbolSectionRow> symbolRows;
  double partRow = kPartBox;
  int singleLineRows = 0;
  double singleLineRow = 38;
  bool singleLineHorizontal = true;
  double sections = 0;
};

// Works out the header width first, since it decides the slots and these decide the rows. The sum
// covers symbol and single-line rows but no arrangement pictures, whose heights are known only
// once their records are read.
SheetGeometry MeasureDeviceSheet(const SheetData& s, const KeszulekListSettings& k, double usableWidth) {
  SheetGeometry g;
  g.headerWidth = DeviceHeaderWidth(k.identifierShown != 0);
  g.slots = DeviceSectionSlots(usableWidth, g.headerWidth);
  std::vector<int> slots;
  for (const SheetPart& p : s.parts) slots.push_back(p.slots);
  g.symbolRows = SplitSymbolSection(slots, static_cast<int>(s.boxPoints.size()), s.marker, g.slots);
  g.partRow = PartRowHeight(k);
  for (const SymbolSectionRow& r : g.symbolRows) g.sections += r.kind == kPartRow ? g.partRow : kPartBox;
  g.singleLineRow = SingleLineRowHeight(k, &g.singleLineHorizontal);
  g.singleLineRows = SingleLineRows(static_cast<int>(s.singleLine.size()), g.slots);
  g.sections += g.singleLineRows * g.singleLineRow;
  return g;
}

// The sheet's header column: what it still reserves below the rows placed so far.
struct HeaderRest {
  double height = 0;
};

// A section row placed after the header (or the row before); its top-left corner at the section's
// left edge.
bool PlaceSectionRow(double h, const SheetGeometry& g, HeaderRest& rest, double* x, double* y) {
  const int placed = PlaceListCell(h, CurrentListPageFrame().width);
  if (!ListRunGoesOn()) return false;
  // On a new page there is no header column beside the rows, so nothing remains to be reserved.
  // Otherwise the row uses up part of it, and the value may fall below 0.
  rest.height = placed == 2 ? 0 : rest.height - h;
  *x = CellLeftX() + 5 + g.headerWidth + 3;
  *y = CellTopY();
  return true;
}

void DrawHeader(const SheetData& s, const KeszulekListSettings& k, const SheetGeometry& g, double x0, double y0) {
  // The names come from the walk's current line, so the header has to be drawn while the walker
  // still stands on this type.
  const ListLineInput& in = LineInput();
  const std::string type = FieldText(in.names[3], sizeof in.names[3]);
  DrawListText(1, x0 + 5, y0 - 4, type.c_str());
  AppendPageTitleText(type.c_str());
  double y = y0 - 10;
  DrawListText(3, x0 + 7, y, ListText(39));
  DrawListText(2, x0 + 24, y, FieldText(in.names[2], sizeof in.names[2]).c_str());
  DrawListText(3, x0 + 91, y, ListText(36));
  DrawListText(2, x0 + 103, y, FieldText(in.designationCode, sizeof in.designationCode).c_str());
  if (k.identifierShown) {
    // These two lines of 4 match the two that DeviceSheetHeight adds when the identifier is shown.
    y -= 4;
    DrawListText(3, x0 + 91, y, ListText(28));
    DrawListText(2, x0 + 117, y, FormatNumber("%-4i", s.type).c_str());
    // The terminal property goes with the device data the identifier shows.
    y -= 4;
    DrawListText(3, x0 + 63, y, GetDeviceTerminalProperty(s.unit, s.type) ? ListText(40) : ListText(41));
  }
  // The nominal-data table: 110 wide from its first column (120 with the identifier's column), a
  // heading row 7 high, a row 5 high for each nominal record with its texts on the row's middle.
  const double top = y - 4;
  // Without the identifier the table ends at 116, the right edge of the fourth column; with it, a
  // fifth column runs from 116 to 126.
  const double columns[5] = {6, 34, 62, 90, 116};
  const int count = k.identifierShown ? 5 : 4;
  const double width = g.headerWidth;
  // Three nominal records give 7 + 15 = 22. This has to stay in step with DeviceSheetHeight, which
  // reserves 5 per record too.
  const double height = 7 + 5.0 * s.nominals.size();
  Box(x0 + columns[0], top, width, height, kSheetThinLine);
  Line(x0 + columns[0], top - 7, x0 + columns[0] + width, top - 7, kSheetThinLine);
  for (int c = 1; c < count; ++c) Line(x0 + columns[c], top, x0 + columns[c], top - height, kSheetThinLine);
  for (int a = 0; a < 3; ++a) DrawListText(11, x0 + columns[a] + 1, top - 5, FieldText(in.attributes[a], sizeof in.attributes[a]).c_str());
  DrawListText(11, x0 + columns[3] + 1, top - 5, ListText(42));
  double row = top - 7;
  for (int nominal : s.nominals) {
    char name[64] = {0};
    DataBaseNameRead(s.unit, 4, nominal, name, 63);
    char values[3][21] = {{0}};
    // One stored name holds the three attribute values, which are split into the columns under
    // their headings.
    SplitNominalValues(name, values[0], values[1], values[2]);
    for (int a = 0; a < 3; ++a) DrawListText(10, x0 + columns[a] + 1, row - 2.5, FieldText(values[a], sizeof values[a]).c_str());
    // Leaves the code in the shared element record, so it has to be printed before the next record
    // is read.
    ReadArticleCode(s.unit, 4, nominal);
    DrawListText(11, x0 + columns[3] + 1, row - 2.5, FieldText(common::ElementRecords().code, sizeof common::ElementRecords().code).c_str());
    if (k.identifierShown) DrawListText(3, x0 + columns[4] + 1, row - 2.5, FormatNumber("%-4i", nominal).c_str());
    row -= 5;
  }
}

void DrawPartRow(const SheetData& s, const KeszulekListSettings& k, const SymbolSectionRow& r, double rowHeight,
                 double x, double y) {
  // The slots already include the empty lead slot, which is why the parts start one slot in.
  const double width = r.slots * kDeviceSlot;
  Box(x, y, width, kPartBox);
  Line(x, y - kPartDivide, x + width, y - kPartDivide);
  // The lower box exists only when a name or number band was added to the row height.
  if (rowHeight > kPartBox) Box(x, y - kPartBox, width, rowHeight - kPartBox, kSheetThinLine);
  double left = x + kDeviceSlot;
  for (int i = r.first; i <= r.last; ++i) {
    const SheetPart& p = s.parts[static_cast<size_t>(i)];
    const double partWidth = p.slots * kDeviceSlot;
    int number = 0;
    const int unit = p.symbol > 0 ? PartUnit(p.symbol, kCircuitUnit, 0, &number) : -1;
    // The picture has to be loaded before it is placed; when loading fails, the part shows its
    // points and texts without it.
    if (unit >= 0 && number >= 1 && LoadSymbolPicture(unit, number))
      PlaceSymbolPicture(left + partWidth / 2, y - kPartDivide + kPictureAbove, 0);
    const std::vector<int> order = SortedPointOrder(p.points);
    double nx = left + kNameStep;
    // Goes through the names in sorted order while the positions simply count up, so a name's
    // place says nothing about the point's stored index.
    for (size_t j = 0; j < order.size(); ++j, nx += kNameStep) {
      if (j > 0) Line(nx - kSeparatorLeft, y - kPartBox, nx - kSeparatorLeft, y - kPartBox + kSeparator, kSheetThinLine);
      DrawListText(8, nx, y - kPartBox + kNameLift, FieldText(p.points[static_cast<size_t>(order[j])].c_str(), 10, 9).c_str());
    }
    // Names and numbers in the lower box, centred on the part: the numbers' band under the box,
    // the names' band under it. The texts are turned by 90 degrees and run upwards from their
    // band's foot.
    const double centre = left + partWidth / 2;
    // With the row of 87.8 from above, the numbers start at 57.4 and the names at 86.8 below the
    // row's top, each 1 above the foot of its band.
    const double numbersFoot = y - kPartBox - 6 * kCharWidth + 1;
    const double namesFoot = y - rowHeight + 1;
    // Two texts stand 3 apart, 1.5 to either side of the centre; a single name stands on the
    // centre itself.
    double tx = centre - (k.symbolName && k.frameName ? 1.5 : 0);
    if (k.symbolName) DrawListText(8, tx, namesFoot, p.name.c_str());
    if (k.frameName) DrawListText(8, tx + (k.symbolName ? 3 : 0), namesFoot, p.frameName.c_str());
    if (k.symbolNumber && p.symbol > 0) DrawListText(8, tx, numbersFoot, FormatNumber("%-4i", p.symbol).c_str());
    if (k.frameNumber && p.frame > 0) {
      // The frame number was read inside the certified database, so the base is added back to
      // match the symbol number beside it: frame 7 is shown as 2055.
      const int shown = p.symbol > kCertifiedBase ? p.frame + kCertifiedBase : p.frame;
      DrawListText(8, tx + (k.symbolNumber ? 3 : 0), numbersFoot, FormatNumber("%-4i", shown).c_str());
    }
    left += partWidth;
  }
}

// A long text turned by 90 degrees above the dividing line, in at most two lines 1.33 apart, each
// at most 32 long as drawn: in the project's box point text style (its size, colour and face),
// anchored as the point names are.
void DrawVerticalText(double x, double y, const std::string& text) {
  TextStyleData style = ListTextStyle(8);
  if (const ProjectSettingsRecord* settings = common::Module().settings) {
    const TextStyleData& own = settings->box_point_text_style;
    // The project style replaces size, colour and face, but its anchor and direction would turn
    // the text out of its column, so those two are kept from the list style.
    const int32_t position = style.TextPosition;
    const double direction = style.TextDirection;
    style = own;
    style.TextPosition = position;
    style.TextDirection = direction;
  }
  // Measured with the very style used for drawing, so that the split agrees with the length on
  // paper.
  const std::vector<std::string> parts = SplitLongText(text, kLongTextLength, [&style](const std::string& part) {
    return TxtBefHosszUserKiszamol(part.c_str(), &style);
  });
  // Two lines are centred on the point's column, at 0.665 to the left and to the right; a single
  // line stays on it.
  double lineX = x - (parts.size() > 1 ? kLongTextLines / 2 : 0);
  for (const std::string& part : parts) {
    if (!part.empty() && WriteTextRecord(style, lineX, y, style.TextDirection, 0, part.c_str()) &&
        common::PageRunLiveRedraw())
      TextDraw(3);
    lineX += kLongTextLines;
  }
}

void DrawBoxPointRow(const SheetData& s, const KeszulekListSettings& k, const SymbolSectionRow& r, double x, double y) {
  // The split counts points only, so the lead slot is added here.
  const double width = std::max(1, r.slots) * kDeviceSlot + kDeviceSlot;
  Box(x, y, width, kPartBox);
  Line(x, y - kPartDivide, x + width, y - kPartDivide);
  if (r.kind == kMarkerRow) {
    // The plug ahead of the box points: a small filled square on the dividing line.
    SetRectanglePolyline(&kSheetLine, x + 1.5, y - kPartDivide - 1, 2, 2);
    DrawPolylineAt(0, 0);
    // The marker row carries point index 0 as a placeholder; going on would draw the first box
    // point twice.
    return;
  }
  double nx = x + kDeviceSlot;
  for (int i = r.first; i <= r.last; ++i, nx += kDeviceSlot) {
    if (i > r.first) Line(nx - kSeparatorLeft, y - kPartBox, nx - kSeparatorLeft, y - kPartBox + kSeparator, kSheetThinLine);
    DrawListText(8, nx, y - kPartBox + kNameLift, s.boxPoints[static_cast<size_t>(i)].c_str());
    // The text starts just above the dividing line, over the point's name in the same column.
    if (k.longConnectionTexts) DrawVerticalText(nx, y - kPartDivide + kNameLift, s.boxTexts[static_cast<size_t>(i)]);
  }
}

void DrawSingleLineRow(const SheetData& s, const KeszulekListSettings& k, const SheetGeometry& g, int row, double x,
                       double y) {
  // Has to use the same slot count as SingleLineRows did when measuring, or the last row could
  // start past the end of the list. With 8 symbols at 3 per row, row 2 holds indices 6 and 7.
  const int perRow = SingleLineSymbolsPerRow(g.slots);
  const int first = row * perRow;
  const int last = std::min(static_cast<int>(s.singleLine.size()), first + perRow) - 1;
  const double width = (last - first + 1) * kSingleLineSlot;
  Box(x, y, width, kSingleLineBox);
  Box(x, y - kSingleLineBox, width, g.singleLineRow - kSingleLineBox, kSheetThinLine);
  for (int i = first; i <= last; ++i) {
    const double slot = x + (i - first) * kSingleLineSlot;
    int number = 0;
    const int stored = s.singleLine[static_cast<size_t>(i)];
    const int unit = stored > 0 ? PartUnit(stored, kSingleLineUnit, 1, &number) : -1;
    if (unit >= 0 && number >= 1 && number <= kCertifiedBase && LoadSymbolPicture(unit, number))
      PlaceSymbolPicture(slot + kSingleLineSlot / 2, y - kSingleLinePicture, 0);
    const std::string name = unit >= 0 && number >= 1 && number <= kCertifiedBase
                                 ? ElementName(unit, 1, number, k.singleLineNameLength)
                                 : std::string("??");
    if (g.singleLineHorizontal) {
      // A line of 3 for the name and, under it, one for the number, each text on its middle.
      DrawMarkText(9, slot + kSingleLineSlot / 2, y - kSingleLineBox - 1.5, name);
      // Name and number take the middles of the two lines of 3 under the box, at 1.5 and 4.5. The
      // number is the stored one, with the certified base included.
      if (k.singleLineNumber) DrawListText(9, slot + kSingleLineSlot / 2, y - kSingleLineBox - 4.5, FormatNumber("%-4i", stored).c_str());
    } else {
      DrawMarkText(8, slot + kSingleLineSlot / 2, y - g.singleLineRow + 1, name);
      if (k.singleLineNumber) DrawListText(8, slot + kSingleLineSlot / 2 + 3, y - g.singleLineRow + 1, FormatNumber("%-4i", stored).c_str());
    }
  }
}

// One arrangement picture of the sheet: the record of a symbol or of an own drawing, its source
// text, the nominal rows that use it and the texts of the record.
struct ArrangementSource {
  int reference;
  std::vector<int> nominals;  // the rows that use it
  int ownNominal = 0;         // the nominal record whose own drawing it is
};

void DrawArrangementRow(const SheetData& s, const KeszulekListSettings& k, const SheetGeometry& g, HeaderRest& rest,
                        const ArrangementSource& a) {
  // Above 0 for a picture taken from an arrangement symbol, 0 for an own drawing of the type or of
  // a nominal record.
  const int symbol = ArrangementSymbolOf(a.reference);
  // In the certified scope the chosen maker's arrangement database, when it opened as a unit.
  int unit = kArrangementUnit;
  if (CurrentScope() == datascope::kScopeQualified) {
    unit = listmakers::DataListMakers().units[kGroupArrangement];
    // A unit number up to 16 does not count as an opened maker's database; with -1 the symbol's
    // record is not looked up.
    if (unit <= 16) unit = -1;
  }
  // The four cases load the shared arrangement record: a symbol's, the type's own drawing, a
  // nominal record's own drawing, or the call with element -1 when none applies, such as a symbol
  // without a unit.
  if (symbol > 0 && unit > 0) ReadArrangementRecord(unit, 1, symbol, 2);
  else if (a.reference == 5000) ReadArrangementRecord(s.unit, 3, s.type, 9);
  else if (a.reference == 10000) ReadArrangementRecord(s.unit, 4, a.ownNominal, 7);
  else ReadArrangementRecord(0, 0, -1, 0);
  // A copy, so that reads made while the picture and its texts are drawn cannot change the record
  // under them.
  const ArrangementRecord r = common::CurrentArrangement();
  const CellLayout& c = Cells();
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  const bool outline = OutlineBox(r, &minX, &minY, &maxX, &maxY);
  const double scale = ArrangementScale(k.scaledMode != 0, k.picture.scale, k.picture.fixedWidth, k.picture.fixedHeight,
                                        outline ? maxX : 0, outline ? maxY : 0);
  // The texts below the picture: the source, the nominal rows, the record's texts.
  const double textLines = 2 + a.nominals.size() + (k.identifierText ? 1 : 0) + (k.sizeTexts ? 4 : 0) +
                           (k.fixingPointList ? 1 + std::max(0, std::min<int>(r.symbolCount, ARRANGEMENT_SYMBOLS)) : 0);
  const double pictureHeight = std::max(c.pictureHeight, 20.0);
  // The taller of picture and texts decides. Three nominal rows with identifier and size texts are
  // 2 + 3 + 1 + 4 = 10 lines, so at least 50; the picture counts as 20 or more.
  const double h = std::max(pictureHeight, textLines * 4 + kArrangementFoot);
  double x = 0, y = 0;
  // Placed only now, when the height is known; a stopped run leaves the picture out entirely.
  if (!PlaceSectionRow(h, g, rest, &x, &y)) return;
  const double width = g.slots * kDeviceSlot;
  Line(x, y, x, y - h);
  Line(x, y - h, x + width, y - h);
  ArrangementPicture picture;
  picture.unit = unit;
  picture.number = symbol > 0 ? symbol : 0;
  picture.name = symbol > 0 && unit > 0 ? ElementName(unit, 1, symbol, 36) : "";
  TakePictureOptions(k, &picture);
  // The origin is counted from the lower left of the picture area, as the outline's coordinates
  // grow upwards.
  const double ox = x + c.offsetA, oy = y - pictureHeight + c.offsetB;
  DrawArrangementPicture(picture, r, ox, oy, scale);
  // There is no symbol picture to rely on here, so the record's outline is drawn as a polyline at
  // the same scale and origin.
  if (symbol <= 0 && outline) {
    // An own drawing is its outline.
    const int count = std::max(0, std::min<int>(r.outlineCount, ARRANGEMENT_OUTLINE_POINTS));
    AddPolylinePoint(&kSheetLine, ox + r.outline[0].x * scale, oy + r.outline[0].y * scale);
    for (int i = 1; i < count; ++i) AddPolylinePoint(nullptr, ox + r.outline[i].x * scale, oy + r.outline[i].y * scale);
    DrawPolylineAt(0, 0);
  }
  // Texts start right of the picture, and further out by the dimension margin when dimension lines
  // are drawn there.
  const double tx = x + c.pictureWidth + (k.dimensionLines ? k.picture.marginA : 0) + 2;
  double ty = y - 8;
  DrawListText(3, tx, ty, ArrangementSourceText(a.reference).c_str());
  if (symbol > 0) DrawListText(2, tx + 20, ty, picture.name.c_str());
  ty -= 4;
  for (int nominal : a.nominals) {
    char name[64] = {0};
    DataBaseNameRead(s.unit, 4, nominal, name, 63);
    DrawListText(10, tx, ty, FieldText(name, sizeof name).c_str());
    ReadArticleCode(s.unit, 4, nominal);
    DrawListText(11, tx + 40, ty, FieldText(common::ElementRecords().code, sizeof common::ElementRecords().code).c_str());
    ty -= 5;
  }
  WriteArrangementTexts(r, symbol, tx, ty, k.identifierText != 0, k.sizeTexts != 0, k.fixingPointList != 0);
}

// The pictures of the arrangement section: the type's, then one per nominal reference of its own;
// nominal records sharing an arrangement symbol under one picture.
std::vector<ArrangementSource> ArrangementSources(const SheetData& s) {
  std::vector<ArrangementSource> sources;
  // The type's picture comes first. Other values, such as the -1 of a section that is off, add
  // nothing.
  if (s.typeReference == 5000 || (s.typeReference >= 1 && s.typeReference <= 2048)) sources.push_back({s.typeReference, {}, 0});
  for (int nominal : s.nominals) {
    const int reference = ReadNominalArrangementRef(s.unit, nominal);
    // References below 5000 ask for no picture of their own.
    if (reference < 5000) continue;
    bool shared = false;
    for (ArrangementSource& a : sources) {
      // Records with the same reference are listed under one picture. With 10000 each record has
      // its own drawing, so equal values do not mean the same picture, and ownNominal remembers
      // whose it is.
      if (reference != 10000 && a.reference == reference) {
        a.nominals.push_back(nominal);
        shared = true;
      }
    }
    if (!shared) sources.push_back({reference, {nominal}, reference == 10000 ? nominal : 0});
  }
  return sources;
}

}  // namespace
}  // namespace listora

using namespace listora;

void DrawDeviceSheet(int index) {
  const ListLineInput& in = LineInput();
  const int type = in.numbers[3];
  // Upper elements without children and stopped runs draw nothing, but still count in the progress
  // bar; each way out of this function steps it once.
  if (index == -1 || type < 1 || !ListRunGoesOn()) {
    StepPageProgressBar(1);
    return;
  }
  const KeszulekListSettings& k = Cells().values.keszulekCells;
  const ListPageFrame& frame = CurrentListPageFrame();
  const SheetData s = ReadSheet(in.unit, type, k);
  const SheetGeometry g = MeasureDeviceSheet(s, k, frame.width);
  // The header: the sheet placed as a cell of the usable width, its rows to follow at its top.
  const double height = DeviceSheetHeight(static_cast<int>(s.nominals.size()), k.identifierShown != 0,
                                          k.identifierShown != 0, g.sections);
  // With one sheet per page the sheet claims at least the whole available height, which leaves no
  // room for a neighbour.
  const double placedHeight = k.onePerPage ? std::max(height, Placement().availableHeight) : height;
  PlaceListCell(placedHeight, frame.width);
  if (!ListRunGoesOn()) {
    StepPageProgressBar(1);
    return;
  }
  const double x0 = CellLeftX(), y0 = CellTopY();
  // A dividing line is needed only below another sheet, not at the top of a page.
  if (Placement().rowTop > 0) Line(x0, y0, x0 + frame.width, y0);
  // The header cell has claimed the full height. Setting the row height to 0 lets the first
  // section row start beside the header instead of below it.
  Placement().rowHeight = 0;
  HeaderRest rest;
  rest.height = placedHeight;
  DrawHeader(s, k, g, x0, y0);
  // Comes after the header and before the sections, so that the contents show the page on which
  // the sheet begins.
  WriteContextLine();
  // The symbol section.
  double x = 0, y = 0;
  for (const SymbolSectionRow& r : g.symbolRows) {
    const double h = r.kind == kPartRow ? g.partRow : kPartBox;
    if (!PlaceSectionRow(h, g, rest, &x, &y)) break;
    if (r.kind == kPartRow) DrawPartRow(s, k, r, h, x, y);
    else DrawBoxPointRow(s, k, r, x, y);
  }
  // The single-line section.
  for (int row = 0; row < g.singleLineRows && ListRunGoesOn(); ++row) {
    if (!PlaceSectionRow(g.singleLineRow, g, rest, &x, &y)) break;
    DrawSingleLineRow(s, k, g, row, x, y);
  }
  // The arrangement section.
  if (k.arrangementSection)
    for (const ArrangementSource& a : ArrangementSources(s)) {
      if (!ListRunGoesOn()) break;
      DrawArrangementRow(s, k, g, rest, a);
    }
  // The rest of the header column.
  if (rest.height > 0 && ListRunGoesOn()) PlaceListCell(rest.height, frame.width);
  StepPageProgressBar(1);
}

void MakeDeviceSheetList(void) {
  const std::string text = ModuleText(kSheetProgressText, "K\xe9sz\xfcl\xe9k lapok k\xe9sz\xedt\xe9se");
  SetProgressMessageText(text.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ("       " + text).c_str());
  // The loaded cell values hold the contents option that OpenContextFile tests and the sizes
  // CalcCell works from, so loading comes first.
  LoadCell(kCellDevices);
  CalcCell(ComputeListPageFrame(Host()).width);
  BeginGraphicList(kDeviceSheetList);
  ClearPageTitleTexts();
  // The result is not looked at: without the file, the sheets are drawn and the contents pages are
  // left out.
  OpenContextFile();
  WalkDeviceDataBase(DrawDeviceSheet);
  // Runs after the walk, when the lines are complete, and before the pages are finished, so that
  // the contents become the last pages of this list.
  DrawDeviceContents();
  // Closes the handle DrawDeviceContents left open for reading, or the writing one when it
  // returned early.
  CloseContextFile();
  FinishGraphicListPages();
}
