// The device checks of the check run that read the plan's devices through their designation
// groups: the devices without a device type, listed with the positions of their used parts.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/check_run.h"
#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "records/project_settings_record.h"
#include "search/search_work.h"
#include "shell/analysis_texts.h"

namespace analyra {

namespace {

constexpr int kUntypedDevicesProgressText = 525;
constexpr int kDeviceWithoutType = 750;
// Numbers up to and including 2048 belong to the module's own store. Above it the offset is taken
// off: symbol 2050 is element 2 of the certified store.
constexpr int kCertifiedSymbolsFrom = 2048;

// The name of a part's circuit symbol ("?" without one): of the module's symbol store, or of the
// certified store for a number above 2048.
std::string UntypedPartSymbolName(int symbol) {
  if (symbol <= 0) return "?";
  // The unit is chosen from the full symbol number, while the read below needs the number within
  // that store.
  const int unit = UnitNumber_From_SymbolNumber(common::kCircuitSymbolUnit, symbol, 0);
  const int element = symbol > kCertifiedSymbolsFrom ? symbol - kCertifiedSymbolsFrom : symbol;
  char name[37] = {};
  // A failed read gives an empty name, not the "?" that stands for a part without a symbol. The
  // buffer has one byte more than the 36 requested, which keeps room for the terminator.
  if (DataBaseNameRead(unit, 1, element, name, 36) < 0) name[0] = 0;
  name[36] = 0;
  return name;
}

int UntypedCheckField() {
  const ProjectSettingsRecord* s = common::Module().settings;
  return s ? s->current_field : 0;
}

void WriteUntypedPartLine(const char* line, int page, int column, int row) {
  WriteErrorReportCellRef(line, 1, UntypedCheckField(), page, column, row);
}

// Works on the shared current device, parts and boxes, so the device must have been read with
// ReadDeviceWorkRecord just before. Writes message 750, the device line, then one line with a cell
// reference for each used part.
void ReportUntypedDevice() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  WriteErrorReportMessage(kDeviceWithoutType, -1, 0, 0);
  const std::string device = CheckDeviceLine(w);
  WriteErrorReportLine(REPORT_CONTINUATION, device.c_str());
  if (common::PageRunTextsOn()) SetProgressItemText(device.c_str());
  const int field = UntypedCheckField();
  char line[400];
  // The count comes from the stored record; clamping it keeps the loop inside the part array.
  const int parts = std::clamp<int>(w.symbolPartCount, 0, DEVICE_SYMBOL_PARTS);
  for (int g = 1; g <= parts; ++g) {
    const DevicePartRecord& p = common::CurrentParts().parts[g - 1];
    // Unused parts are skipped but the numbering is not closed up: with parts 1 and 3 in use the
    // lines show [1.] and [3.].
    if (p.state <= 0) continue;
    const std::string name = UntypedPartSymbolName(p.symbolNumber);
    const std::string position = LinkPosition(field, p.pageNumber, p.column, p.row);
    // A certified symbol is marked as such and printed with its number inside the certified store,
    // so 2050 appears as 2.
    if (p.symbolNumber > kCertifiedSymbolsFrom)
      snprintf(line, sizeof line, "   -%s: [Min\xf5s\xedtett szimb\xf3lum] '%s' (%i.) [%i.] %s. %s %s", "Szimb\xf3lum",
               name.c_str(), p.symbolNumber - kCertifiedSymbolsFrom, g, "R\xe9sz", "Poz\xed" "ci\xf3", position.c_str());
    else
      snprintf(line, sizeof line, "   -%s: '%s' (%i.) [%i.] %s. %s %s", "Szimb\xf3lum", name.c_str(), p.symbolNumber, g,
               "R\xe9sz", "Poz\xed" "ci\xf3", position.c_str());
    WriteUntypedPartLine(line, p.pageNumber, p.column, p.row);
  }
  // Box parts are listed only for a device that has terminal points.
  if (w.terminalPointCount <= 0) return;
  const std::string box = SearchCentralText(233, "Doboz");
  // There is no count to go by here, so every box slot is tested by its state.
  for (int q = 1; q <= DEVICE_BOX_PARTS; ++q) {
    const DeviceBoxPart& b = common::CurrentBoxes().boxes[q - 1];
    if (b.state <= 0) continue;
    const std::string position = LinkPosition(field, b.pageNumber, b.column, b.row);
    snprintf(line, sizeof line, "   -%s [%i.] %s. %s %s", box.c_str(), q, "R\xe9sz", "Poz\xed" "ci\xf3", position.c_str());
    WriteUntypedPartLine(line, b.pageNumber, b.column, b.row);
  }
}

}  // namespace

// The designation may fill its whole field without a terminator, so its length is taken with
// strnlen.
std::string CheckDeviceLine(const DeviceWorkRecord& w) {
  char place[64] = {};
  MakePlacePanelName(0, w.placeNumber, w.panelNumber, place);
  return std::string(AnalysisText('H', 158)) + ": +" + place + " - " +
         std::string(w.designation, strnlen(w.designation, sizeof w.designation));
}

// The caller must have read the group index beforehand, as PrepareCheckRun does for the masks that
// need it. `visit` has to be callable, whereas `afterGroup` may be empty and is tested before each
// call.
bool ForEachCheckDevice(const std::function<void(CheckDeviceGroup& group, DesignationGroupItem& item)>& visit,
                        const std::function<void(CheckDeviceGroup& group)>& afterGroup) {
  const int unit = common::Stores().fieldUnit;
  // The group index and each group's items are copied out: the checks read and write devices
  // meanwhile.
  const common::DeviceModelState& model = common::Devices();
  std::vector<int> elements;
  // Only the element numbers are kept, in index order, so a later change to the shared index does
  // not alter which groups are walked.
  for (int i = 0; i < std::clamp(model.codeCount, 0, DESIGNATION_CODES); ++i)
    elements.push_back(model.codes[i].groupElement);
  for (const int element : elements) {
    if (!common::PageRunMayGoOn()) return false;
    ReadDeviceGroupItems(unit, element);
    CheckDeviceGroup group;
    group.element = element;
    group.items.assign(model.group, model.group + std::clamp(model.groupCount, 0, DESIGNATION_GROUP_ITEMS));
    for (DesignationGroupItem& item : group.items) {
      // Items without a device are passed over before the stop test; a group holding nothing else
      // still gets its `afterGroup` call.
      if (item.device <= 0) continue;
      if (!common::PageRunMayGoOn()) {
        // A stop inside a group still calls `afterGroup`, so changes made to the items already
        // visited can be written back. A stop before a group has nothing to finish and returns
        // directly.
        if (afterGroup) afterGroup(group);
        return false;
      }
      visit(group, item);
    }
    if (afterGroup) afterGroup(group);
  }
  return true;
}

void CheckDevicesWithoutType() {
  SetProgressMessageText(SearchModuleText(kUntypedDevicesProgressText, "").c_str());
  const int unit = common::Stores().fieldUnit;
  // The result is not needed, because RunSelectedChecks asks the run flag itself after this check.
  // Stepping in `afterGroup` moves the bar once per group, however many devices it holds, which
  // matches the group count in CheckProgressTotal.
  ForEachCheckDevice(
      [unit](CheckDeviceGroup&, DesignationGroupItem& item) {
        // The read fills the shared records ReportUntypedDevice uses. A device that cannot be read
        // is passed over without a message, and a type reference of 1 or more counts as having a
        // type.
        if (ReadDeviceWorkRecord(unit, item.device, 1, 1) < 0 || common::CurrentDevice().typeReference >= 1) return;
        ReportUntypedDevice();
      },
      [](CheckDeviceGroup&) { StepPageProgressBar(1); });
}

}  // namespace analyra
