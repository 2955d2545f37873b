// The GOST element list.
#include "gost/gost_device_list.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <drawcore.h>
#include <drawcore/texts.h>
#include <hubrix/qualified.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/masterdata/element_records.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "devicetable/device_data_column.h"
#include "devicetable/device_table_sheets.h"
#include "gost/gost_layout.h"
#include "gost/gost_lists.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

// Writes device rows as a list that flows through table columns and sheets. WriteGostDeviceList
// walks the rows and keeps its position in the shared cursor of DeviceSheets(), whose y counts the
// units used in the current table column, with -1 for no sheet yet. Each row is first measured and
// then written by the same function, with a break in between when it does not fit. Breaks act on
// the cursor through the pointers of a GostPageFlow and set y back to 0. When no further sheet can
// be had they set c.full, which ends the walk.
constexpr int kGostHeadingStyle = 0;   // the place heading slot (+2560)
constexpr int kGostNameStyle = 1;      // name and type lines (+2612)
constexpr int kGostAttributeStyle = 2; // values, description and manufacturer (+2664)
constexpr int kGostDesignationStyle = 3;  // (+2716)
constexpr int kGostQuantityStyle = 4;  // (+2768)
constexpr int kGostNameColumn = 1, kGostQuantityColumn = 2, kGostNoteColumn = 3;
constexpr int kGostPanelRowRoom = 12;
constexpr int kGostUnreadableDatabase = 803;
constexpr int kGostNominalLevel = 4;
constexpr int kGostCostSegment = 3;

// A record field filled to its full width may have no terminating zero, so the length is bounded
// by the width.
std::string GostFixedText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

// Position 3 starts the text at x and 4 centres it there, matching the modulo 3 rule of
// WriteGostColumnText.
TextStyleData GostStyle(int slot, int position) {
  TextStyleData style = TableTextStyle(slot);
  style.TextPosition = position;
  return style;
}

double GostTextWidth(const TextStyleData& style, const std::string& text) {
  return text.empty() ? 0.0 : TxtBefHosszUserKiszamol(text.c_str(), &style);
}

// The flow points into the shared cursor, so a sheet opened or a column broken by the layout code
// changes page, y and full here without any copying back.
GostPageFlow DeviceGostFlow() {
  DeviceSheetCursor& c = DeviceSheets();
  return GostPageFlow{&c.page, &c.sheets, &c.full, &c.y, &c.saveFailed};
}

// The top of a row that starts `offset` units below the counter, and the y of its text line k.
double GostRowTop(int offset) { return GostHeadBottom() - kGostUnit * (DeviceSheets().y + offset); }
// The first text line stands two units below the top of the row, each further one 8.0 lower. That
// step has to match the kGostLineUnits counted per line, or the texts drift out of their ruled
// lines.
double GostLineY(int offset, int line) { return GostRowTop(offset) - kGostUnit * 2 - 8.0 * line; }

// The device database of a manufacturer (the project's own for none); -1 reported with 803 when
// it cannot be opened and the row is written.
int GostDeviceUnit(const char* maker, size_t width, bool write) {
  const std::string name = GostFixedText(maker, width);
  if (name.empty()) return 2;
  const int unit = UnitNumber_From_ManufacturerName(nullptr, name.c_str(), 2, 5);
  if (unit >= 17 && unit <= 127) return unit;
  // A row passes here once measured and once written; reporting only while writing keeps the same
  // error from appearing twice. The designation comes from the current device record, which the
  // list loads before it places the row.
  if (write) {
    const DeviceWorkRecord& w = common::CurrentDevice();
    WriteErrorReportMessage(kGostUnreadableDatabase, -1, -1, -1);
    WriteErrorReportLine(REPORT_CONTINUATION, (ResourceText(441, "K\xe9sz\xfcl\xe9k") + " -" +
                                               GostFixedText(w.designation, sizeof w.designation)).c_str());
  }
  // With -1 the caller skips the cost data and the type details, but still writes the name and the
  // quantity.
  return -1;
}

// The name block of a type in the name, quantity and note columns, `offset` units below the
// counter; its units.
int WriteGostDeviceName(bool write, int type, int nominal, const char* maker, size_t makerWidth, int quantity, int offset,
                        bool separator) {
  // Both passes choose the same texts and return the same units; write only decides whether
  // anything is drawn. The quantity and the note stand on the first line of the block, beside
  // whatever the name column holds.
  const ProjectSettingsRecord* s = Settings();
  const int unit = GostDeviceUnit(maker, makerWidth, write);
  const double x0 = GostTableLeft();
  const double nameLeft = GostColumnLeft(kGostNameColumn), nameWidth = GostColumnWidth(kGostNameColumn);
  const double y = GostLineY(offset, 0);
  bool haveCost = false;
  // Cost data is read only when a setting uses it and both the unit and the nominal are valid. The
  // cost record is shared, so its fields are used below only when haveCost is true.
  if (unit > 0 && nominal >= 1 && s && (s->ShowManufacturerLine || s->UseCostDataDescription))
    haveCost = ReadCostData(unit, kGostNominalLevel, nominal, kGostCostSegment) >= 0;
  const CostDataRecord& cost = common::ElementRecords().cost;
  if (write) {
    char text[16];
    snprintf(text, sizeof text, "%i", quantity);
    WriteGostColumnText(GostStyle(kGostQuantityStyle, 4), kGostQuantityColumn, y, text);
    if (s && s->ShowManufacturerLine && haveCost && cost.text798[0] != 0) {
      WriteGostColumnText(GostStyle(kGostAttributeStyle, 4), kGostNoteColumn, y,
                          GostFixedText(cost.text798, sizeof cost.text798));
    } else if (s) {
      // Without a manufacturer text the note column gets a dash 10 wide, centred in the column.
      const double mid = GostColumnLeft(kGostNoteColumn) + GostColumnWidth(kGostNoteColumn) * 0.5;
      const LineStyleData dash = s->device_table_line_style_2;
      AddPolylinePoint(&dash, mid - 5, y);
      AddPolylinePoint(nullptr, mid + 5, y);
      WriteTableLine();
    }
    if (s && separator && s->SubDeviceSeparators) {
      const LineStyleData rule = s->device_table_grid_line_style;
      AddPolylinePoint(&rule, nameLeft, GostRowTop(offset));
      AddPolylinePoint(nullptr, x0 + Gost().tableWidth, GostRowTop(offset));
      WriteTableLine();
    }
  }
  // The description replaces the name, type and nominal values altogether. It is wrapped to the
  // column, and the block still takes at least one line, because the quantity stands there.
  if (s && s->UseCostDataDescription && haveCost && cost.flag != 1 && cost.text[0] != 0) {
    const std::string description = GostFixedText(cost.text, sizeof cost.text);
    const int units = WriteWrappedText(GostStyle(kGostAttributeStyle, 3), write, nameLeft + 1, y, nameWidth - 2, 8.0,
                                       kGostLineUnits, description);
    return std::max(units, kGostLineUnits);
  }
  // The name, then the type code and the nominal values on the same line while they fit.
  const DeviceTypeTexts texts = ReadDeviceTypeTexts(type, nominal, unit);
  const TextStyleData style = GostStyle(kGostNameStyle, 3);
  // A row without a type, or whose type has no name element, gets the fixed module text 109 as its
  // name.
  std::vector<std::string> lines{type >= 1 && texts.nameElement > 0 ? texts.name : std::string(ModuleText(109))};
  // Appends an item to the last line while the joined text fits, otherwise starts a new line with
  // it. An item wider than the column is not split; it gets a line of its own.
  auto add = [&](const std::string& item) {
    if (item.empty()) return;
    const std::string joined = lines.back().empty() ? item : lines.back() + " " + item;
    if (GostTextWidth(style, joined) <= nameWidth - 2) lines.back() = joined;
    else lines.push_back(item);
  };
  if (type >= 1 && unit > 0) {
    add(texts.type);
    char values[3][21] = {{0}};
    // The array starts zeroed, so without a nominal the three values stay empty and are replaced
    // by the marks below.
    if (nominal >= 1) SplitNominalValues(texts.nominal, values[0], values[1], values[2]);
    for (int k = 0; k < 3; ++k) {
      const char* name = texts.attributes[k];
      if (name[0] == 0 || name[0] == '?') continue;
      std::string value = GostFixedText(values[k], sizeof values[k]);
      if (value.empty() || value[0] == '?') value = nominal >= 1 ? " -" : " ?";
      add(GostFixedText(name, 21) + "=" + value);
    }
  }
  if (write)
    for (size_t k = 0; k < lines.size(); ++k)
      WriteTableText(style, nameLeft + 1, GostLineY(offset, static_cast<int>(k)), 0, lines[k].c_str());
  return kGostLineUnits * static_cast<int>(lines.size());
}

// The designation lines of the first column: the entries one after another, a line as wide as the
// column allows.
std::vector<std::string> GostDesignationLines(const std::vector<GostDesignation>& list) {
  const TextStyleData style = GostStyle(kGostDesignationStyle, 4);
  const double room = GostColumnWidth(0) - 2;
  std::vector<std::string> lines;
  std::string line;
  bool joinDirectly = false;
  for (const GostDesignation& d : list) {
    // The comma belongs to its entry and is measured with it, so it cannot be parted from the
    // entry at a line end.
    const std::string item = d.text + (d.comma ? "," : "");
    const std::string joined = line.empty() ? item : line + (joinDirectly ? "" : " ") + item;
    // The test needs a non-empty line, so an entry wider than the column is still placed, alone,
    // and no empty line is pushed. For example, "K1..." without a comma followed by "K5" becomes
    // "K1...K5", unless the width forces K5 onto the next line.
    if (!line.empty() && GostTextWidth(style, joined) > room) {
      lines.push_back(line);
      line = item;
    } else {
      line = joined;
    }
    // The first member of a shortened run ends with "...": its last member follows at once.
    joinDirectly = d.text.size() >= 3 && d.text.compare(d.text.size() - 3, 3, "...") == 0;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Sub-devices of equal type, nominal and manufacturer counted together, in the order met.
struct GostPartGroup {
  int type, nominal;
  std::string maker;
  int count;
};
std::vector<GostPartGroup> GostPartGroups(const DeviceTableRow& row) {
  std::vector<GostPartGroup> groups;
  // The first entry with a type below 1 ends the sub-device list, even when later slots are
  // filled.
  for (int k = 0; k < kRowSubDevices && row.subFirst[k] >= 1; ++k) {
    const std::string maker = GostFixedText(row.subNames[k], sizeof row.subNames[k]);
    auto same = [&](const GostPartGroup& g) {
      return g.type == row.subFirst[k] && g.nominal == row.subSecond[k] && g.maker == maker;
    };
    // The linear search keeps the order of first appearance: parts A, B, A give A with count 2,
    // then B with count 1.
    auto found = std::find_if(groups.begin(), groups.end(), same);
    if (found != groups.end()) ++found->count;
    else groups.push_back({row.subFirst[k], row.subSecond[k], maker, 1});
  }
  return groups;
}

}  // namespace

int AdvanceGostDeviceCursor() {
  DeviceSheetCursor& c = DeviceSheets();
  // No sheet is open yet. Clearing the place makes the list write a heading on the new sheet, and
  // a result of 2 tells it so. If no sheet can be opened, c.full is set and the result is -1.
  if (c.y == -1) {
    c.place = -1;
    c.headingWritten = false;
    return GostFirstSheet(DeviceGostFlow()) ? 2 : -1;
  }
  // A separating step that no longer fits moves on to the next table column.
  if (kGostSeparatingUnits + c.y >= GostUnitLimit()) GostColumnBreak(DeviceGostFlow());
  return -1;
}

void GostPlaceHeading(int place, int panel) {
  DeviceSheetCursor& c = DeviceSheets();
  // A place of 0 or less gets no heading row and no title part, and c.place is left as it was.
  if (place <= 0) return;
  c.place = place;
  WriteGostPlaceRow(place, panel, 0);
  char text[128] = {0};
  // The panel argument is 0 here, so the page title is built from the place alone, while the
  // heading row above it in the order of calls also takes the panel.
  MakePlacePanelName(1, place, 0, text);
  AppendPageTitleText(text);
  c.headingWritten = true;
}

void WriteGostElementList(const DeviceTableRows& table) {
  // Page 1 has to be loaded before the columns are prepared, because their widths may be read from
  // its title block. The list then relies on the finished layout.
  LoadPlanPageWithProgress(1);
  PrepareGostColumns(kGostElementKind);
  WriteGostDeviceList(table);
}

void OrderGostRowsByPanel(const DeviceTableRows& table) {
  // Each span of neighbouring rows with the same field and place is sorted by itself, so rows
  // never leave their place. Panels 2, 0, 2, 1 become 0, 1, 2, 2, and the two rows of panel 2 keep
  // their order, which leaves equal devices that were adjacent still adjacent for the run count.
  for (int i = 0; i < table.count;) {
    int end = i + 1;
    while (end < table.count && table.rows[end].field == table.rows[i].field && table.rows[end].place == table.rows[i].place)
      ++end;
    std::stable_sort(table.rows + i, table.rows + end,
                     [](const DeviceTableRow& a, const DeviceTableRow& b) { return a.panel < b.panel; });
    i = end;
  }
}

void DrawGostDeviceRowLines(int units, bool openFirstColumn) {
  const ProjectSettingsRecord* s = Settings();
  if (!s || units <= 0) return;
  const LineStyleData style = s->device_table_grid_line_style;
  const GostLayout& g = Gost();
  const double x0 = GostTableLeft(), top = GostRowTop(0), bottom = GostRowTop(units);
  DrawGostRowLines(style, top, bottom);
  if (units > kGostLineUnits) {
    // Counts the inner rules: at 4 units a line, a row of 12 units has three text lines and gets 7
    // / 4 + 1 = 2 rules. They are placed upwards from the bottom in steps of 8.0.
    const int lines = (units - 5) / kGostLineUnits + 1;
    // An open first column holds a flowing list of designations, so the rules start at its right
    // edge and do not cross it.
    const double from = openFirstColumn ? GostColumnLeft(1) : x0;
    for (int k = 1; k <= lines; ++k) {
      AddPolylinePoint(&style, from, bottom + 8.0 * k);
      AddPolylinePoint(nullptr, x0 + g.tableWidth, bottom + 8.0 * k);
      WriteTableLine();
    }
  }
}

void WriteGostPlaceRow(int place, int panel, int panelFlag) {
  DeviceSheetCursor& c = DeviceSheets();
  const int limit = GostUnitLimit();
  if (panelFlag == 0) {
    // At y 0 the table column is already fresh, so a place that follows a new sheet does not leave
    // an empty column behind. A failed break has set c.full, and nothing is written.
    if (c.y > 0 && !GostColumnBreak(DeviceGostFlow())) return;
  } else if (limit - c.y < kGostPanelRowRoom) {
    if (!GostColumnBreak(DeviceGostFlow())) return;
  } else if (c.y > 0) {
    // The blank row gets its lines too, so the column rules run on without a gap. At the top of a
    // table column it is left out.
    DrawGostDeviceRowLines(kGostLineUnits, false);
    c.y += kGostLineUnits;
  }
  if (panelFlag == 0) {
    const common::PlanDataState& plan = common::PlanData();
    // Places are numbered from 1, hence the range check and the index place - 1.
    if (plan.places && place >= 1 && place <= plan.placeCount) {
      const MountingPlaceRecord& p = plan.places[place - 1];
      WriteGostColumnText(GostStyle(kGostHeadingStyle, 4), kGostNameColumn, GostLineY(0, 0),
                          GostFixedText(p.name, sizeof p.name));
    }
  }
  char text[128] = {0};
  MakePlacePanelName(1, place, panel, text);
  WriteGostColumnText(GostStyle(kGostHeadingStyle, 4), kGostNoteColumn, GostLineY(0, 0), text);
  DrawGostDeviceRowLines(kGostLineUnits, false);
  c.y += kGostLineUnits;
}

int MeasureOrWriteGostDeviceRow(bool write, const DeviceTableRows& table, int first, int count) {
  const ProjectSettingsRecord* s = Settings();
  // The first row stands for the whole run: its type, manufacturer and sub-devices are used for
  // all, and only the designations come from every row.
  const DeviceTableRow& row = table.rows[first];
  std::vector<std::string> designations;
  for (int k = 0; k < count; ++k)
    designations.push_back(GostFixedText(table.rows[first + k].designation, sizeof row.designation));
  const std::vector<std::string> lines = GostDesignationLines(CompressDesignationList(designations));

  int nameUnits = WriteGostDeviceName(write, row.type, row.nominal, row.manufacturer, sizeof row.manufacturer, count, 0,
                                      false);
  // Each group goes below the blocks before it, with nameUnits as its offset. Quantities are for
  // the whole run: three devices with two equal parts each list that part six times.
  if (s && s->ListSubDevices)
    for (const GostPartGroup& g : GostPartGroups(row))
      nameUnits += WriteGostDeviceName(write, g.type, g.nominal, g.maker.c_str(), g.maker.size(), count * g.count,
                                       nameUnits, true);

  DeviceSheetCursor& c = DeviceSheets();
  const TextStyleData style = GostStyle(kGostDesignationStyle, 4);
  const double mid = GostColumnLeft(0) + GostColumnWidth(0) * 0.5;
  int line = 0;  // the designation line in the table column in hand
  for (size_t k = 0; k < lines.size(); ++k, ++line) {
    // Only the writing pass breaks here; the measuring pass returns the full height. With limit
    // 100, y 88 and 4 units a line, three lines end at 100 and the fourth would reach 104, so it
    // moves on. Requiring line > 0 places at least one line per table column, so the loop cannot
    // break forever.
    if (write && line > 0 && c.y + kGostLineUnits * (line + 1) > GostUnitLimit()) {
      // The rest of the designations go on at the top of the next table column.
      DrawGostDeviceRowLines(std::max(nameUnits, kGostLineUnits * line), true);
      if (!GostColumnBreak(DeviceGostFlow())) return 0;
      // The name blocks stay in the column just left, so they no longer add to the height of the
      // remainder.
      nameUnits = 0;
      line = 0;
    }
    if (write) WriteTableText(style, mid, GostLineY(0, line), 0, lines[k].c_str());
  }
  // A run always takes at least one line, and otherwise the taller of the name blocks and the
  // designations.
  const int units = std::max({nameUnits, kGostLineUnits * line, kGostLineUnits});
  if (write) DrawGostDeviceRowLines(units, true);
  return units;
}

int PlaceGostDeviceRow(const DeviceTableRows& table, int first, int count) {
  const int needed = MeasureOrWriteGostDeviceRow(false, table, first, count);
  DeviceSheetCursor& c = DeviceSheets();
  // At y 0 a break would gain nothing: a row taller than a whole column is started there and its
  // designations are carried on by the writing pass. Returning 0 leaves the counter alone when no
  // sheet is left.
  if (c.y > 0 && needed + c.y > GostUnitLimit() && !GostColumnBreak(DeviceGostFlow())) return 0;
  return MeasureOrWriteGostDeviceRow(true, table, first, count);
}

void WriteGostDeviceList(const DeviceTableRows& table) {
  OrderGostRowsByPanel(table);
  DeviceSheetCursor& c = DeviceSheets();
  c.groupOpen = false;
  // These values match no normal place or field, so the first row triggers its own headings. y is
  // not reset here: the caller's -1 is what opens the first sheet.
  c.place = -1;
  c.fieldIndex = -1;
  int panel = -1;
  const int fieldUnit = common::Stores().fieldUnit;
  for (int i = 0; i < table.count && common::PageRunMayGoOn() && !c.full;) {
    const DeviceTableRow& row = table.rows[i];
    if (row.field != c.fieldIndex + 1) {
      // The field is stored before the sheet is opened, because the sheet's field texts are
      // written during the opening.
      c.fieldIndex = row.field - 1;
      if (c.y == -1) {
        AdvanceGostDeviceCursor();
      } else {
        // A new field starts a sheet of its own: the title block names the field.
        Gost().column = 1;
        if (!GostColumnBreak(DeviceGostFlow())) break;
      }
      if (c.full) break;
      c.place = -1;
      GostPlaceHeading(row.place, row.panel);
      panel = row.panel;
    }
    if (row.place != c.place) {
      // The heading of a new place is put off until the cursor has advanced, so that it is written
      // where the row will stand. A new panel within the place gets its row at once.
      c.place = -1;
      panel = row.panel;
    } else if (row.panel != panel) {
      panel = row.panel;
      WriteGostPlaceRow(row.place, row.panel, 1);
    }
    // Loads the record that the progress text and the error report of GostDeviceUnit read through
    // CurrentDevice().
    ReadDeviceWorkRecord(fieldUnit, row.device, 1, 1);
    // A first row with field 0 already matches the starting fieldIndex of -1, so its first sheet
    // is opened here and not in the branch above.
    if (AdvanceGostDeviceCursor() == 2) {
      GostPlaceHeading(row.place, row.panel);
      panel = row.panel;
    }
    if (row.place != c.place) {
      GostPlaceHeading(row.place, row.panel);
      panel = row.panel;
    }
    if (c.full) break;
    // Only neighbouring rows are merged, and the run length becomes the quantity. A row without a
    // type stands alone, even beside another one without a type.
    int run = 1;
    if (row.type >= 1)
      while (i + run < table.count && table.rows[i + run].field == row.field && table.rows[i + run].place == row.place &&
             table.rows[i + run].panel == row.panel && table.rows[i + run].type >= 1 &&
             SameDeviceEntryKey(table.rows[i + run], row))
        ++run;
    char progress[256];
    char placeText[128] = {0};
    MakePlacePanelName(1, row.place, row.panel, placeText);
    const DeviceWorkRecord& w = common::CurrentDevice();
    snprintf(progress, sizeof progress, "%s:%s -%s %s=%s", c.deviceLabel, placeText,
             GostFixedText(row.designation, sizeof row.designation).c_str(), c.typeLabel,
             GostFixedText(w.typeName, sizeof w.typeName).c_str());
    SetProgressItemText(progress);
    // The units returned count from the top of the column in which the row ended, which is where a
    // break inside the call has set y.
    c.y += PlaceGostDeviceRow(table, i, run);
    i += run;
  }
}

}  // namespace chartix
