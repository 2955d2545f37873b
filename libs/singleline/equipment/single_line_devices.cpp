// The single-line module's device services (see single_line_devices.h).
#include "libs/singleline/equipment/single_line_devices.h"

#include <stdio.h>
#include <string.h>

#include <commctrl.h>

#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/project_store.h"
#include "libs/singleline/frame/linova_state.h"
#include "libs/devicedialogs/designation_entry.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_rows.h"
#include "libs/devicedialogs/device_store.h"
#include "libs/devicedialogs/device_type_change.h"
#include "libs/devicedialogs/device_work_state.h"

namespace linova {
namespace {

constexpr int kNewDeviceText = 197, kStoredDeviceText = 198;
constexpr int kCoverPageText = 204, kSingleLineText = 205, kPageText = 101;
constexpr int kCoverPagePlanKind = 1;
constexpr int kFixedChoice = 0x1, kBoxParts = 0x4;

void SelectSinglListRow(HWND list, int row) {
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
  SendMessageA(list, LVM_ENSUREVISIBLE, row, 0);
}

}  // namespace

std::string SinglDeviceHeadingText() {
  const schemora::DeviceDialogState& d = schemora::DeviceDialog();
  char sign[64] = {0};
  AppendDeviceSign(sign);
  return std::string(sign) + d.designation + "  :  " + ModuleText(d.device < 1 ? kNewDeviceText : kStoredDeviceText);
}

void ShowSinglDeviceHeading(HWND dialog) {
  SetDlgItemTextA(dialog, kEquipmentHeading, SinglDeviceHeadingText().c_str());
}

ListControlDesc& SinglAparatListDesc() {
  static ListControlDesc desc = [] {
    ListControlDesc d = schemora::DeviceListDescriptor("SinglAparatList");
    d.column_count = kEquipmentListColumns;
    d.control_id = kEquipmentDeviceList;
    return d;
  }();
  return desc;
}

// The rows read each stored device's record: the current device's record is kept aside and put
// back after the last row.
int FillSinglAparatList(HWND dialog) {
  schemora::DeviceDialogState& d = schemora::DeviceDialog();
  HWND list = GetDlgItem(dialog, kEquipmentDeviceList);
  if (!list) return 0;
  SendMessageA(list, LVM_DELETEALLITEMS, 0, 0);
  for (int& slot : d.rowSlots) slot = -1;
  const DeviceWorkRecord kept = common::CurrentDevice();
  const int unit = common::Stores().fieldUnit;
  int row = 0, current = -1, result = 0;
  for (int i = 0; i < d.deviceListCount && i < DESIGNATION_GROUP_ITEMS; ++i) {
    const DesignationGroupItem& entry = d.deviceList[i];
    if (entry.device <= 0 && entry.device != schemora::kDeviceBeingEntered) continue;
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = row;
    item.lParam = i;
    item.pszText = const_cast<char*>("");
    if (SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
      result = -1;
      break;
    }
    const bool read = entry.device > 0 && ReadDeviceWorkRecord(unit, entry.device, 0, 0) >= 0;
    if (!read) memset(&common::CurrentDevice(), 0, sizeof(DeviceWorkRecord));
    schemora::SetDesignationRowTexts(list, row, entry, read, nullptr);
    d.rowSlots[row] = i;
    if (i == d.currentListEntry) current = row;
    ++row;
  }
  common::CurrentDevice() = kept;
  SinglAparatListDesc().item_count = row;
  if (row > 0) {
    if (current < 0) current = 0;
    SinglAparatListDesc().current_item = current;
    d.currentListEntry = d.rowSlots[current];
    SelectSinglListRow(list, current);
  }
  return result;
}

int EnterDeviceDesignationCode_Linova(HWND dialog, int anchor) {
  return schemora::EnterDesignationCodeWith(dialog, anchor,
                                            {[](HWND w) { FillSinglAparatList(w); }, ShowSinglDeviceHeading});
}

int EnterDeviceDesignationNumber_Linova(HWND dialog, int anchor) {
  return schemora::EnterDesignationNumberWith(dialog, anchor,
                                              {[](HWND w) { FillSinglAparatList(w); }, ShowSinglDeviceHeading});
}

std::string EquipmentPlacedText(const DeviceWorkRecord& device) {
  if (device.singleLineSymbol < 1 || device.equipmentPage < 1) return "";
  char designation[sizeof device.designation + 1] = {0};
  memcpy(designation, device.designation, sizeof device.designation);
  std::string text = designation;
  text += ModuleText(device.equipmentPlanKind == kCoverPagePlanKind ? kCoverPageText : kSingleLineText);
  text += " :";
  char page[48] = {0}, at[64] = {0};
  snprintf(page, sizeof page, "%i.%s ", static_cast<int>(device.equipmentPage), ModuleText(kPageText));
  double x = 0, y = 0;
  memcpy(&x, &device.equipmentPlacement[0], sizeof x);
  memcpy(&y, &device.equipmentPlacement[1], sizeof y);
  snprintf(at, sizeof at, " (%6.2f,%6.2f) ", x, y);
  return text + page + at;
}

int StoreSinglPlacedDevice(int column, int row, int symbolFlag, int boxFlag, int placementFlag,
                           const char* symbolName) {
  if (placementFlag) {
    DeviceWorkRecord& w = common::CurrentDevice();
    memset(w.symbolName, 0, sizeof w.symbolName);
    if (symbolName) memcpy(w.symbolName, symbolName, strnlen(symbolName, sizeof w.symbolName));
  }
  return schemora::SaveDeviceRecordAndParts(column, row, symbolFlag, boxFlag, placementFlag);
}

int ChooseSinglSymbolOrBox(HWND) {
  const int project = schemora::ReadSymbolOrBoxChoice(0);
  const int flags = (project & kFixedChoice) ? project : schemora::ReadSymbolOrBoxChoice(1);
  return (flags & kBoxParts) ? 7 : 6;
}

}  // namespace linova
