// The device lines of the device-table entries.
#include "devicetable/device_table_entries.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <drawcore/records.h>
#include <drawcore/view.h>

#include "base/chartix_state.h"
#include "common/base/drawing_records.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/pages/page_titles.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "devicetable/device_table_sheets.h"
#include "records/project_settings_record.h"

namespace chartix {
namespace {

constexpr int kEntryLayer = 3;
constexpr int kDesignationStyle = 3;  // the fourth device-table text style (+2716)

bool EntryHasLines() { return EntryHeightLowerBound() != kBareEntryHeight; }

}  // namespace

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
  SetWriteGrafikType(kDesignationGraphicType + device);
  if (WriteTextRecord(s->device_table_text_styles[kDesignationStyle], kDesignationX, ym, 0, 0, text.c_str()) &&
      common::PageRunLiveRedraw())
    TextDraw(1);
  SetWriteGrafikType(0);
  AppendPageTitleText(text.c_str());
}

// The progress item of an entry: "<device label>:<place> -<designation> <type label>=<type>".
void ShowEntryProgress(const DeviceTableRow& row) {
  const DeviceSheetCursor& c = DeviceSheets();
  const DeviceWorkRecord& w = common::CurrentDevice();
  char place[96] = {0};
  MakePlacePanelName(1, row.place, 0, place);
  char text[256];
  snprintf(text, sizeof text, "%s:%s -%.*s %s=%.*s", c.deviceLabel, place, static_cast<int>(sizeof row.designation),
           row.designation, c.typeLabel, static_cast<int>(sizeof w.typeName), w.typeName);
  SetProgressItemText(text);
}

void WriteDeviceRunEntry(const DeviceTableRows& table, int first, int count) {
  if (first < table.count) ShowEntryProgress(table.rows[first]);
  if (!EntryHasLines()) return;
  DeviceSheetCursor& c = DeviceSheets();
  const int unit = common::Stores().fieldUnit;
  for (int k = first; k < first + count && k < table.count; ++k) {
    const DeviceTableRow& row = table.rows[k];
    if (ReadDeviceWorkRecord(unit, row.device, 1, 1) < 0) return;
    if (AdvanceDeviceTableCursor(kDeviceLineHeight, 0) == 2) WritePlaceHeading(row.place);
    if (c.full) return;
    WriteEntryDeviceLine(row.device, kDeviceLineHeight);
  }
}

}  // namespace chartix
