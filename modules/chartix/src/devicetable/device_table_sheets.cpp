// The device-table sheet loop and its page-flow cursor.
#include "devicetable/device_table_sheets.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include <drawcore.h>
#include <drawcore/host_blocks.h>
#include <drawcore/records.h>
#include <drawcore/texts.h>
#include <drawcore/view.h>
#include <hubrix/qualified.h>
#include <hubrix/messages.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/designation_tools.h"
#include "common/project/place_designation.h"
#include "common/project/project_records.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "common/titleblock/emblem_pages.h"
#include "devicetable/device_data_column.h"
#include "devicetable/device_table_entries.h"
#include "libs/chartsettings/table_settings.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

constexpr int kSheetTableLayer = 3;
constexpr int kFieldSignText = 660004;
constexpr int kGroupSignText = 660104;
constexpr int kGroupNameText = 660103;
// The text styles of the table among the project's eight device-table slots.
constexpr int kHeadingStyle = 0;
constexpr int kQuantityStyle = 4;
constexpr int kManufacturerMessage = 810;
constexpr int kMainDeviceUnit = 2;
constexpr int kCertifiedDevices = 5;

DrawingSettingsBlock* SheetDrawing() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

bool SheetRunStopped() { return !common::PageRunMayGoOn(); }

// The drawing scales are 1 while the sheets are written, and come back however the loop ends.
struct DrawingScalesAtOne {
  double x = 1.0, y = 1.0;
  DrawingScalesAtOne() {
    if (DrawingSettingsBlock* d = SheetDrawing()) {
      x = d->scaleX;
      y = d->scaleY;
      d->scaleX = d->scaleY = 1.0;
    }
  }
  ~DrawingScalesAtOne() {
    if (DrawingSettingsBlock* d = SheetDrawing()) {
      d->scaleX = x;
      d->scaleY = y;
    }
  }
};

// Starts the next sheet of the series: loaded for the run (layer 3 cleared), the cursor at its top.
void StartNextSheet(int h) {
  DeviceSheetCursor& c = DeviceSheets();
  ++c.page;
  ++c.sheets;
  LoadPlanPageWithProgress(c.page);
  c.y = 0;
  c.pending = h;
  c.place = -1;
  c.headingWritten = false;
  WriteSheetFieldTexts();
}

// The custom sheet format of the host (its sheet-format block: bit 0 of byte 6 on, the border
// strip's width at byte 26, the following sheets' title-block height at byte 34): the table is
// shorter by what the title block takes above 24 mm, and the left edge moves past the strip.
void ApplyCustomSheetFormat(DeviceSheetCursor& c) {
  DrawingSettingsBlock* d = SheetDrawing();
  double strip = 0, titleBlock = 0;
  if (!d || !CustomSheetFormat(&strip, &titleBlock)) return;
  c.tableHeight = kDefaultTableHeight - static_cast<int>(titleBlock - 24);
  c.stripWidth = strip;
  c.leftEdge = d->frameMinX + 5 + strip;
  c.headingX = c.leftEdge + 1.5;
}

std::string FixedText(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }

}  // namespace

bool SameDeviceEntryKey(const DeviceTableRow& a, const DeviceTableRow& b) {
  return a.type == b.type && a.nominal == b.nominal && a.deviceFlags == b.deviceFlags &&
         strncmp(a.manufacturer, b.manufacturer, sizeof a.manufacturer) == 0 && !RowStructureDiffers(a, b);
}

DeviceSheetCursor& DeviceSheets() {
  static DeviceSheetCursor cursor;
  return cursor;
}

TextStyleData TableTextStyle(int slot) {
  TextStyleData style;
  memset(&style, 0, sizeof style);
  if (const ProjectSettingsRecord* s = Settings()) style = s->device_table_text_styles[slot];
  return style;
}

void WriteTableText(const TextStyleData& style, double x, double y, double angle, const char* text) {
  SetWriteLayer(kSheetTableLayer);
  if (WriteTextRecord(style, x, y, angle, 0, text) && common::PageRunLiveRedraw()) TextDraw(1);
}

int AdvanceDeviceTableCursor(int h, int extra) {
  DeviceSheetCursor& c = DeviceSheets();
  // The page after the limit is the page manager's scratch page: no sheet goes there.
  const bool newSheet = c.y == -1 || c.y + c.pending + h + extra > c.tableHeight;
  if (newSheet && c.page >= common::PlanPageLimit()) {
    c.full = true;
    return -1;
  }
  if (c.y == -1) {
    StartNextSheet(h);
    return 2;
  }
  const int next = c.y + c.pending;
  if (next + h + extra > c.tableHeight) {
    if (SavePlanPageWithProgress(c.page, 1) == common::kPlanPageNotStored) {
      c.full = c.saveFailed = true;
      return -1;
    }
    StartNextSheet(h);
    return 2;
  }
  c.y = next;
  c.pending = h;
  return -1;
}

int HasNoTextOfGraphicType(int type) {
  const int previous = DrawingDataAdress(1);
  int found = 0;
  {
    common::EmblemStoreScope scope;
    if (scope.Begin(true)) {
      rewind_record();
      // The found text's data goes into the element buffer: its place and style are taken over.
      for (int kind; !found && (kind = next_record(254, 1)) != 0;)
        if (kind == 5 && GetGrafikType() == type) found = record_data_read(kind) != 0 ? 1 : 0;
    }
  }
  DrawingDataAdress(previous);
  SetWriteLayer(kSheetTableLayer);
  if (ApplDllVezMu* host = Host(); host && host->drawing_size) host->drawing_size->currentLayer = static_cast<int16_t>(kSheetTableLayer);
  return found ? 0 : 1;
}

void WriteSheetFieldTexts() {
  const DeviceSheetCursor& c = DeviceSheets();
  const ProjectSettingsRecord* s = Settings();
  if (c.fieldIndex < 0 || c.fieldIndex >= 255 || !s) return;
  const ProjectFieldTable& fields = common::Stores().fieldTable;
  DrawingSettingsBlock* d = SheetDrawing();
  auto replace = [&](int type, const std::string& text) {
    if (!d || HasNoTextOfGraphicType(type)) return;
    const TextStyleData style = d->elementTextStyle;
    const DrawPoint at = d->elementTextPoint;
    SetWriteGrafikType(0);
    if (!text.empty()) {
      WriteTableText(style, at.x, at.y, style.TextDirection, text.c_str());
      return;
    }
    // An empty content is a text of its own too (the field text without a field sign).
    SetWriteLayer(kSheetTableLayer);
    SetText(&style, 0, &at, "");
    if (record_write(DC_REC_TEXT) && common::PageRunLiveRedraw()) TextDraw(1);
  };
  std::string field;
  if (s->field_sign) field = std::string(1, s->field_sign) + FixedText(fields.field_ids[c.fieldIndex], 17);
  replace(kFieldSignText, field);
  const int group = fields.entries[c.fieldIndex].group;
  if (fields.group_count > 0 && group >= 1 && group <= 64) {
    const uint8_t* record = fields.groups[group - 1];
    char sign[64] = {0};
    AppendFieldGroupSign(sign);
    replace(kGroupSignText, std::string(sign) + FixedText(reinterpret_cast<const char*>(record + 2), 17));
    replace(kGroupNameText, FixedText(reinterpret_cast<const char*>(record + 19), 64));
  }
}

void WritePlaceHeading(int place) {
  DeviceSheetCursor& c = DeviceSheets();
  if (place <= 0) return;
  c.place = place;
  char text[128] = {0};
  MakePlacePanelName(1, place, 0, text);
  TextStyleData style = TableTextStyle(kHeadingStyle);
  style.TextPosition = 3;
  double x = c.headingX, angle = 0;
  // A heading wider than the custom format's border strip runs down the strip.
  if (c.stripWidth > 0 && TxtBefHosszUserKiszamol(text, &style) > c.stripWidth - 3) {
    angle = 270;
    x += (c.stripWidth - 3) / 2;
  }
  WriteTableText(style, x, kTableTop - c.y - 2.5, angle, text);
  const ProjectSettingsRecord* s = Settings();
  const int projectField = s ? s->current_field : 0;
  if (GetPlaceFieldIndex(place) != projectField - 1) {
    char full[128] = {0};
    MakePlaceDesignation(1, place, 0, full);
    AppendPageTitleText(full);
  } else {
    AppendPageTitleText(text);
  }
  c.headingWritten = true;
}

void WriteTableRule(int mode) {
  const DeviceSheetCursor& c = DeviceSheets();
  const ProjectSettingsRecord* s = Settings();
  if (!s) return;
  const double y = kTableTop - c.y - c.pending;
  const LineStyleData style = s->device_table_grid_line_style;
  AddPolylinePoint(&style, mode == -1 ? kDataColumnRule : c.leftEdge, y);
  AddPolylinePoint(nullptr, kTableRightEdge, y);
  WriteTableLine();
}

void WriteTableLine() {
  SetWriteLayer(kSheetTableLayer);
  WritePolylineRecordAt(0, 0);
  if (common::PageRunLiveRedraw()) DrawSharedPolyline();
}

double WriteDeviceTypeEntry(const DeviceTableRow& row, int count, int unit) {
  const DeviceSheetCursor& c = DeviceSheets();
  char text[16];
  snprintf(text, sizeof text, "%i", count);
  WriteTableText(TableTextStyle(kQuantityStyle), kQuantityX, kTableTop - c.y - 2.5, 0, text);
  return WriteEntryDataColumn(row, kTableTop - c.y, true, unit);
}

int MeasureDeviceDataHeight(const DeviceTableRow& row, int unit) {
  const int least = EntryHeightLowerBound();
  if (unit < 1 || unit > 127) return least;
  const DeviceSheetCursor& c = DeviceSheets();
  const double top = kTableTop - c.y;
  const double saved = DeviceDataCursor();
  const double bottom = WriteEntryDataColumn(row, top, false, unit);
  DeviceDataCursor() = saved;
  return std::max(least, static_cast<int>(top - (bottom - 3 + 2.5)));
}

int EntryDeviceUnit(const char* manufacturer, size_t width, const char* designation, size_t designationWidth) {
  const std::string maker = FixedText(manufacturer, width);
  const int unit = UnitNumber_From_ManufacturerName(nullptr, maker.c_str(), kMainDeviceUnit, kCertifiedDevices);
  if (maker.empty() || (unit >= 17 && unit <= 127)) return maker.empty() ? kMainDeviceUnit : unit;
  char label[256] = "Adatb\xe1zis";
  VrSysString(1672, label, sizeof label);
  WriteErrorReportMessage(kManufacturerMessage, -1, -1, -1);
  WriteErrorReportLine(REPORT_CONTINUATION, (ResourceText(441, "K\xe9sz\xfcl\xe9k") + " -" + label + ": [" + maker +
                                             "] -" + FixedText(designation, designationWidth)).c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, ResourceText(562, "A gy\xe1rt\xf3i adatb\xe1zis nem nyithat\xf3 meg!").c_str());
  return -1;
}

int EntryHeightLowerBound() {
  // A device without type counts only its parts with a symbol and its points in use.
  const bool bare = EntrySymbolPartCount() == 0 && EntryTerminalPointCount() == 0;
  return bare ? kBareEntryHeight : kEntryMinimumHeight;
}

int WriteDeviceTableSheets(const DeviceTableRows& table, void (*list)(const DeviceTableRows&)) {
  chartsettings::LoadDeviceTableSettings(1);
  DrawingScalesAtOne scales;
  DeviceSheetCursor& c = DeviceSheets();
  c = DeviceSheetCursor();
  ApplyCustomSheetFormat(c);
  VrSysString(158, c.deviceLabel, sizeof c.deviceLabel);
  VrSysString(163, c.typeLabel, sizeof c.typeLabel);
  VrSysString(194, c.dataLabel, sizeof c.dataLabel);
  ResetDeviceDataColumn();
  if (list) {
    list(table);
    if (c.y != -1 && !c.saveFailed) SavePlanPageWithProgress(c.page, 1);
    return c.sheets;
  }
  const int fieldUnit = common::Stores().fieldUnit;
  for (int i = 0; i < table.count && !SheetRunStopped() && !c.full;) {
    const DeviceTableRow& row = table.rows[i];
    bool placeChanged = false;
    if (row.field != c.fieldIndex + 1) {
      if (c.y != -1) {
        WriteTableRule(-1);
        c.y += c.tableHeight;  // the next advance starts a sheet
      }
      c.groupOpen = false;
      c.fieldIndex = row.field - 1;
      AdvanceDeviceTableCursor(0, 0);
      if (c.full) break;
      WritePlaceHeading(row.place);
      c.firstOfField = true;
    }
    if (row.place != c.place) {
      c.groupOpen = false;
      c.place = -1;
      placeChanged = true;
    }
    // Every row that reaches here starts an entry: the run below takes the rows that share it.
    if (placeChanged) {
      WriteTableRule(2);
    } else if (c.groupOpen || row.type < 1) {
      WriteTableRule(-1);
    }
    c.groupOpen = true;
    ReadDeviceWorkRecord(fieldUnit, row.device, 1, 1);
    const int unit = EntryDeviceUnit(row.manufacturer, sizeof row.manufacturer, row.designation, sizeof row.designation);
    const int h = MeasureDeviceDataHeight(row, unit);
    if (c.firstOfField) {
      c.y += c.pending;
      c.pending = h;
      c.firstOfField = false;
    } else if (AdvanceDeviceTableCursor(h, 10) == 2) {
      WritePlaceHeading(row.place);
    }
    if (c.full) break;
    if (row.place != c.place) WritePlaceHeading(row.place);
    int run = 1;
    if (row.type >= 1)
      while (i + run < table.count && table.rows[i + run].field == row.field &&
             table.rows[i + run].place == row.place && table.rows[i + run].type >= 1 &&
             SameDeviceEntryKey(table.rows[i + run], row))
        ++run;
    const double dataBottom = WriteDeviceTypeEntry(row, run, unit);
    // A data column taller than the drawings: the entry's 50-mm drawing ends level with the data.
    const int u = static_cast<int>(kTableTop - (dataBottom - 3));
    if (c.y < u - kEntryMinimumHeight) {
      c.y = u - kEntryMinimumHeight;
      c.pending = kEntryMinimumHeight;
    }
    WriteDeviceRunEntry(table, i, run);
    i += run;
  }
  if (c.y != -1 && !c.saveFailed) {
    if (c.groupOpen) WriteTableRule(-1);
    SavePlanPageWithProgress(c.page, 1);
  }
  return c.sheets;
}

}  // namespace chartix
