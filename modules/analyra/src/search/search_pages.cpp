/*
 * Finds out which mounting places, bus wires and terminal strip types a project uses, and removes
 * the bus wires and strip types that stay unmarked. The passes over the loaded page, the device
 * records and the spare terminal settings set marks in the tables of SearchWork(), and the two
 * removal routines read them. ResetSearchTables must therefore run first, and a removal may follow
 * only when its marking passes have covered all pages. Progress text, report lines and the error
 * count go through WriteSearchLine.
 */
#include <stdio.h>
#include <string.h>

#include <string>

#include <hubrix/messages.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "builds/analysis_builds.h"
#include "libs/sheet/logical_page.h"
#include "records/ond.h"
#include "search/search_work.h"

namespace analyra {

SearchWorkTables& SearchWork() {
  static SearchWorkTables tables;
  return tables;
}

// Puts all three tables back to unused. The bus wire table holds 16-bit values with -1 as its
// unused mark, so it is filled element by element and tested against -1 in RemoveUnusedBusWires,
// while the other two are filled bytewise with kSearchUnused.
void ResetSearchTables() {
  SearchWorkTables& t = SearchWork();
  memset(t.placePanels, kSearchUnused, sizeof t.placePanels);
  for (int16_t& w : t.busWires) w = -1;
  memset(t.strips, kSearchUnused, sizeof t.strips);
}

// Places count from 1 and panels from 0, with kSearchPanels entries per place: place 3, panel 2
// lies at 2 * kSearchPanels + 2. A pair outside the table reads as not used.
bool PlacePanelUsed(int place, int panel) {
  if (place < 1 || place > kSearchPlaces || panel < 0 || panel >= kSearchPanels) return false;
  return SearchWork().placePanels[(place - 1) * kSearchPanels + panel] == kSearchUsed;
}

// A pair outside the table is dropped without a message, so callers may pass a place number they
// haven't checked.
void MarkPlacePanelUsed(int place, int panel) {
  if (place < 1 || place > kSearchPlaces || panel < 0 || panel >= kSearchPanels) return;
  SearchWork().placePanels[(place - 1) * kSearchPanels + panel] = kSearchUsed;
}

// Falls back to the built-in text when there is no resource module or the string is missing or
// empty. The buffer limits a loaded text to 255 characters.
std::string SearchModuleText(int id, const char* builtIn) {
  char text[256] = {0};
  if (common::Module().resources) LoadStringA(common::Module().resources, static_cast<UINT>(id), text, sizeof text);
  return text[0] ? std::string(text) : std::string(builtIn);
}

// The buffer starts out with the built-in text, which remains if VrSysString writes nothing into
// it.
std::string SearchCentralText(int id, const char* builtIn) {
  char text[256] = {0};
  snprintf(text, sizeof text, "%s", builtIn);
  VrSysString(id, text, sizeof text);
  return text;
}

// The line always goes to the report; show adds it to the progress window, and counted raises the
// error count, as is done for each removed entry but not for headings.
void WriteSearchLine(const std::string& text, bool show, bool counted) {
  if (show) SetProgressItemText(text.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, text.c_str());
  if (counted)
    if (Ond* ond = common::Module().ond) ++ond->error_count;
}

namespace {

bool SearchStopped() { return !common::PageRunMayGoOn(); }

// The table fields have a fixed size and may be filled to the last byte without a terminator, so
// the length is bounded by the field.
std::string FixedText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

std::string PlacePanelText(int mode, int place, int panel) {
  char out[64] = {0};
  MakePlacePanelName(mode, place, panel, out);
  return out;
}

// The entry's name and its second name, as the progress line shows a strip type.
std::string StripEntryText(int entry) {
  const TerminalStripList& list = common::PlanData().strips;
  return FixedText(list.names[entry], sizeof list.names[entry]) + " - " +
         FixedText(list.part_codes[entry], sizeof list.part_codes[entry]);
}

// The count of spare terminals of strip s (0-based) and their type (strip list entry + 2) in the
// place's terminal strip settings.
int SpareTerminalCount(const TerminalStripSettings& s, int strip) { return s.value_752[strip]; }
// The signed cast matters: a stored byte 0xFF becomes -1, and after the caller subtracts 2 it
// fails the range check instead of turning into entry 253.
int SpareTerminalType(const TerminalStripSettings& s, int strip) { return static_cast<int8_t>(s.value_876[strip]); }

}  // namespace

// Walks the 50 rows of 80 cells of the loaded page and marks the place and panel each cell belongs
// to.
void SearchPagePlaces() {
  SetProgressMessageText(SearchModuleText(430, "Szerel\xe9sihelyek keres\xe9se").c_str());
  int shownPlace = -1, shownPanel = -1;
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 80; ++column) {
      int panel = 0;
      // The place comes back as the result and the panel through the pointer. Only the panel is
      // tested here, since MarkPlacePanelUsed drops places out of range.
      const int place = sheet::GetCellPlaceNumber(row * 80, column, nullptr, &panel);
      if (panel < 0 || panel >= kSearchPanels) continue;
      MarkPlacePanelUsed(place, panel);
      if (common::PageRunTextsOn() && place != shownPlace && panel != shownPanel) {
        shownPlace = place;
        shownPanel = panel;
        SetProgressItemText(PlacePanelText(0, place, panel).c_str());
      }
    }
  StepPageProgressBar(1);
}

void SearchPageBusWires() {
  SetProgressMessageText(SearchModuleText(431, "K\xf6rvezet\xe9kek keres\xe9se").c_str());
  int shown = -1;
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 80; ++column) {
      if (!sheet::GetCellBusWireFlag(column, row)) continue;
      const int wire = sheet::GetCellBusWireIndex(sheet::CellWord(sheet::Plane::Kieg, column, row));
      // The index goes straight into the tables, so values outside 0..254 are skipped.
      if (wire < 0 || wire > 254) continue;
      SearchWork().busWires[wire] = kSearchUsed;
      // The progress text is renewed only when the wire differs from the last one shown, which
      // spares an update for each cell of a long run.
      if (common::PageRunTextsOn() && wire != shown) {
        shown = wire;
        const BusWireTable& table = common::PlanData().busWires;
        SetProgressItemText(FixedText(table.wire_names[wire], sizeof table.wire_names[wire]).c_str());
      }
    }
  StepPageProgressBar(1);
}

void SearchPageTerminals() {
  SetProgressMessageText(SearchModuleText(432, "Sorkapcsok keres\xe9se").c_str());
  int shown = -1;
  for (int row = 0; row < 50; ++row)
    for (int column = 0; column < 80; ++column) {
      // A stop leaves the page half searched and the progress bar unstepped; RunSearches tests for
      // the stop right afterwards and gives up before anything is removed.
      if (SearchStopped()) return;
      if (!sheet::IsConnectPointCell(column, row)) continue;
      const int drawType = sheet::GetCellConnectDrawType(column, row);
      if (drawType == 0 || drawType == 1) continue;
      // Point types are the strip list entry plus 2, so type 2 is entry 0 and type 5 is entry 3.
      // Types below 2 turn negative and are skipped.
      const int entry = sheet::GetCellConnectPointType(column, row) - 2;
      if (entry < 0 || entry >= kTerminalStrips) continue;
      SearchWork().strips[entry] = kSearchUsed;
      if (common::PageRunTextsOn() && entry != shown) {
        shown = entry;
        SetProgressItemText(StripEntryText(entry).c_str());
      }
    }
  StepPageProgressBar(1);
}

// Adds the places occupied by devices to those found on the pages, going from designation codes to
// the items of each group and on to each device's work record. It has to run before
// MaintainPlaceList.
void MarkDeviceOccupiedPlaces() {
  const int unit = common::Stores().fieldUnit;
  common::DeviceModelState& d = common::Devices();
  if (ReadGroupIndexTable(unit) < 0) return;
  const std::string deviceLabel = SearchCentralText(158, "K\xe9sz\xfcl\xe9k");
  const std::string placeLabel = SearchModuleText(168, "Hely...");
  // The count comes with the table that was read, so it is held within 0..DESIGNATION_CODES before
  // it bounds the loop over the codes.
  const int codes = d.codeCount < 0 ? 0 : (d.codeCount > DESIGNATION_CODES ? DESIGNATION_CODES : d.codeCount);
  for (int c = 0; c < codes; ++c) {
    if (SearchStopped()) return;
    const int groupElement = d.codes[c].groupElement;
    // A group or device that can't be read is passed over, and the loop goes on with the next one.
    if (groupElement < 1 || ReadDeviceGroupItems(unit, groupElement) < 0) continue;
    const int items = d.groupCount < 0 ? 0 : (d.groupCount > DESIGNATION_GROUP_ITEMS ? DESIGNATION_GROUP_ITEMS : d.groupCount);
    for (int i = 0; i < items; ++i) {
      if (SearchStopped()) return;
      const int device = d.group[i].device;
      if (device < 1 || ReadDeviceWorkRecord(unit, device, 0, 0) < 0) continue;
      // This refers to the shared work record, so its values hold only until the next device is
      // read.
      const DeviceWorkRecord& w = d.work;
      // value_35 is the device's single-line symbol: only a device drawn there occupies its place.
      if (w.value_35 <= 0) continue;
      MarkPlacePanelUsed(w.placeNumber, w.panelNumber);
      if (common::PageRunTextsOn()) {
        const std::string text = deviceLabel + ": -" + FixedText(w.deviceName, sizeof w.deviceName) + ", " +
                                 placeLabel + ": " + PlacePanelText(1, w.placeNumber, w.panelNumber);
        SetProgressItemText(text.c_str());
      }
    }
  }
}

// A strip type that appears on no page can still be needed for spare terminals. Marking it here
// keeps RemoveUnusedTerminalStrips from deleting it.
void SearchSpareTerminals() {
  SetProgressMessageText(SearchModuleText(433, "Tartal\xe9k sorkapcsok keres\xe9se").c_str());
  common::PlanDataState& plan = common::PlanData();
  if (plan.placeCount <= 0 || !plan.places) return;
  const std::string placeLabel = SearchModuleText(168, "Hely...");
  // The literal is split because c is a hex digit and would otherwise be taken into the escape
  // before it.
  const std::string stripLabel = SearchCentralText(160, "L\xe9" "c:......");
  const std::string terminalLabel = SearchCentralText(164, "Sorkapocs.......");
  for (int p = 1; p <= plan.placeCount; ++p) {
    const MountingPlaceRecord& place = plan.places[p - 1];
    if (place.planned_flag == 0 || place.place_number <= 0) continue;
    if (SearchStopped()) return;
    // The settings are held once for all places, so they must be loaded for this place before its
    // rails are looked at.
    LoadPlaceTerminalStripSettings(p);
    const TerminalStripSettings& settings = common::ListFiles().settings;
    // s counts rails from 1, while the settings and the place's name fields are indexed from 0.
    for (int s = 1; s <= kMountingPlaceRails; ++s) {
      if (SpareTerminalCount(settings, s - 1) <= 0) continue;
      // For a place with a panel kind, a rail whose panel name starts with a dot is left out.
      if (place.panel_kind != 0 && place.panel_names[s - 1][0] == '.') continue;
      const int entry = SpareTerminalType(settings, s - 1) - 2;
      if (entry < 0 || entry >= kTerminalStrips) continue;
      SearchWork().strips[entry] = kSearchUsed;
      if (common::PageRunTextsOn()) {
        char head[200];
        snprintf(head, sizeof head, "%s=%s, %s %s, %s:", placeLabel.c_str(),
                 PlacePanelText(0, p, place.panel_kind ? s : 0).c_str(), stripLabel.c_str(),
                 FixedText(place.rail_signs[s - 1], sizeof place.rail_signs[s - 1]).c_str(), terminalLabel.c_str());
        SetProgressItemText((std::string(head) + StripEntryText(entry)).c_str());
      }
    }
  }
}

void RemoveUnusedBusWires() {
  // The built-in text is exactly 21 bytes long and passes unchanged; a longer text from the
  // resources is cut to that width.
  const std::string label = SearchModuleText(426, "T\xf6r\xf6lt k\xf6rvezet\xe9k=...").substr(0, 21);
  WriteSearchLine(SearchModuleText(427, "K\xf6rvezet\xe9kek:"), true, false);
  common::PlanDataState& plan = common::PlanData();
  BusWireTable& t = plan.busWires;
  // Without an ordered group the renumbering treats every bus wire as one group.
  BuildBusWireOrderTables_Analyra();
  if (plan.orderedGroups <= 0) memset(t.wire_group, 0, sizeof t.wire_group);
  bool changed = false;
  for (int i = 0; i < kBusWires; ++i) {
    // An order of 0 means the slot is already free, so it is neither reported nor renumbered
    // around.
    if (SearchWork().busWires[i] != -1 || t.wire_order[i] == 0) continue;
    WriteSearchLine("  " + label + FixedText(t.wire_names[i], sizeof t.wire_names[i]), true, true);
    // Order and group are kept aside because the slot is cleared before the others are renumbered.
    // With its order at 0 it takes no part in that loop.
    const int order = t.wire_order[i];
    const int group = t.wire_group[i];
    t.wire_order[i] = 0;
    memset(t.wire_names[i], 0, sizeof t.wire_names[i]);
    memset(t.wire_names[i], '?', 10);
    t.wire_group[i] = 0;
    // Closes the gap within the group: with orders 1, 2, 3, 4 and wire 2 removed, 3 and 4 become 2
    // and 3. Other groups and free slots keep their values.
    for (int k = 0; k < kBusWires; ++k)
      if (t.wire_group[k] == group && t.wire_order[k] != 0 && t.wire_order[k] >= order) --t.wire_order[k];
    changed = true;
  }
  if (changed) SaveBusWireTable();
  StepPageProgressBar(1);
}

void RemoveUnusedTerminalStrips() {
  const std::string label = SearchModuleText(428, "T\xf6r\xf6lt sorkapocs=...").substr(0, 20);
  WriteSearchLine(SearchModuleText(429, "Sorkapcsok:"), true, false);
  // The last name uses an octal escape because b is a hex digit and would be read as part of a hex
  // escape.
  static const char* const kDrawTypeNames[5] = {"Sorkapocs", "Csatlakoz\xf3", "Dugasz", "Optikai", "Egy\351b"};
  TerminalStripList& list = common::PlanData().strips;
  bool changed = false;
  for (int i = 0; i < kTerminalStrips; ++i) {
    if (SearchWork().strips[i] != kSearchUnused || list.order[i] == 0) continue;
    const int type = list.function[i];
    std::string typeName;
    // Types 2 to 6 map to the central strings 174 to 178, for example type 4 to string 176 and
    // \"Dugasz\". For other types the name stays empty.
    if (type >= 2 && type <= 6) typeName = SearchCentralText(174 + type - 2, kDrawTypeNames[type - 2]);
    // The line must be written before the names are cleared below, as StripEntryText reads them
    // from the list.
    WriteSearchLine("  " + label + typeName + " : " + StripEntryText(i), true, true);
    const int order = list.order[i];
    list.order[i] = 0;
    list.function[i] = 2;
    list.type_numbers[i] = -1;
    list.part_numbers[i] = -1;
    memset(list.names[i], 0, sizeof list.names[i]);
    memset(list.part_codes[i], 0, sizeof list.part_codes[i]);
    memset(&list.first_styles[i], 0, sizeof list.first_styles[i]);
    memset(&list.second_styles[i], 0, sizeof list.second_styles[i]);
    // Strips have no groups, so the gap is closed over the whole list: after order 3 is removed, 4
    // becomes 3 and 5 becomes 4.
    for (int k = 0; k < kTerminalStrips; ++k)
      if (list.order[k] != 0 && list.order[k] >= order) --list.order[k];
    changed = true;
  }
  // The list is saved once after all removals, and not at all when nothing was removed.
  if (changed) SaveTerminalStripList();
  StepPageProgressBar(1);
}

}  // namespace analyra
