// The device store of the new-device dialogs (see device_store.h).
#include "libs/devicedialogs/device_store.h"

#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/pages/page_manager.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "libs/devicedialogs/designation_picker.h"
#include "libs/devicedialogs/device_work_state.h"
#include "libs/devicedialogs/dialog_host.h"
#include "records/plan_state_record.h"

namespace schemora {

namespace {

constexpr int kGroupLevel = 2, kDeviceLevel = 3;

int Unit() { return common::Stores().fieldUnit; }
int Clamp(int n, int limit) { return std::min(std::max(n, 0), limit); }

void CopyText(char* field, size_t size, const char* text) {
  memset(field, 0, size);
  memcpy(field, text, strnlen(text, size - 1));
}

void SetNumberBit(int number, bool taken) { SetDeviceNumberTaken(number, taken ? 1 : 0); }

// The first empty level-3 element within the sheet's device numbers, 0 when none.
int FreeDeviceElement(int unit) {
  int element = 0;
  if (DataBaseFirstEmpty(unit, kDeviceLevel, 1, &element) < 0) return 0;
  return element >= 1 && element <= kMaxDeviceNumber ? element : 0;
}

// The device's item of the current code group: the slot the dialog gave it, an item that carries
// the device being entered with the designation, or a new item behind the last.
int GroupItemFor(const DeviceDialogState& d) {
  common::DeviceModelState& m = common::Devices();
  if (d.slot >= 0 && d.slot < DESIGNATION_GROUP_ITEMS &&
      (d.slot >= m.groupCount || m.group[d.slot].device <= 0 || m.group[d.slot].device == d.device))
    return d.slot;
  for (int i = 0; i < m.groupCount; ++i)
    if (m.group[i].device == kDeviceBeingEntered && strncmp(m.group[i].designation, d.designation, 16) == 0) return i;
  for (int i = 0; i < m.groupCount; ++i)
    if (m.group[i].device <= 0) return i;
  return m.groupCount < DESIGNATION_GROUP_ITEMS ? m.groupCount : -1;
}

double NormalisedAngle(double angle) {
  while (angle > 360.0) angle -= 360.0;
  while (angle < 0.0) angle += 360.0;
  return angle;
}

}  // namespace

// The store takes several record-database calls, each a transaction of its own. What this call
// makes before a later step fails (the code's group element, its code table entry, the device's
// element and number) is taken out again before it answers 0, so that no empty group, no entry
// without a group and no element without a record stays behind. A new device's record is written
// before its code's list names it, so that a listed device always has its record. A program
// stopped between two calls may leave an empty group, or a device element that no list names (it
// is not empty, so its number is not handed out again): the next store of the same code finds
// the group again.
int SaveDeviceRecordAndParts(int column, int row, int symbolFlag, int boxFlag, int fullFlag) {
  DeviceDialogState& d = DeviceDialog();
  DeviceDialogState::NewDeviceEntry& e = d.entry;
  common::DeviceModelState& m = common::Devices();
  DeviceWorkRecord& w = common::CurrentDevice();
  const int unit = Unit();
  // Only a stored device (above 0) or the one being entered is stored: 0 is no device at all.
  if (d.device == 0 || (d.device < 0 && d.device != kDeviceBeingEntered)) return 0;

  int madeGroup = 0, madeDevice = 0;
  bool madeEntry = false, madeItem = false;
  const int codeIndex = d.codeIndex, codeElement = d.codeElement;
  auto undo = [&]() {
    if (madeDevice) {
      DataBaseDeleteElem(unit, kDeviceLevel, madeDevice);
      SetNumberBit(madeDevice, false);
      SaveDeviceNumberRegister();
      d.device = kDeviceBeingEntered;
    }
    if (madeEntry && ReadGroupIndexTable(unit) >= 0) {
      int index = -1;
      if (FindPlanSignCode(d.designationCode, &index) == madeGroup && index >= 0) {
        memmove(&m.codes[index], &m.codes[index + 1], sizeof m.codes[0] * (m.codeCount - index - 1));
        memset(&m.codes[m.codeCount - 1], 0, sizeof m.codes[0]);
        --m.codeCount;
        WriteGroupIndexTable(unit);
      }
    }
    if (madeGroup) DataBaseDeleteElem(unit, kGroupLevel, madeGroup);
    d.codeIndex = codeIndex;
    d.codeElement = codeElement;
    return 0;
  };

  ReadGroupIndexTable(unit);
  SelectPlanSignCode(nullptr);
  if (d.codeElement <= 0) {
    if (m.codeCount >= DESIGNATION_CODES) {
      ShowSystemMessageOrBeep(kMsgCodeTableFull);
      return 0;
    }
    int element = 0;
    if (DataBaseFirstEmpty(unit, kGroupLevel, 1, &element) < 0 || element < 1 || element > DESIGNATION_CODES)
      return 0;
    if (DataBaseSetSegmens(unit, kGroupLevel, element, 2) < 0) return 0;
    madeGroup = element;
    d.codeElement = element;
    memset(m.group, 0, sizeof m.group);
    m.groupCount = 0;
    // The group reads (empty) before the code table names it: a program stopped before the device
    // is filed leaves a code whose group reads, never one whose group does not.
    if (WriteDeviceGroupItems(unit, element) < 0) return undo();
  } else if (ReadDeviceGroupItems(unit, d.codeElement) < 0) {
    memset(m.group, 0, sizeof m.group);
    m.groupCount = 0;
  }
  if (d.codeIndex < 0) {
    DesignationCodeEntry& entry = m.codes[m.codeCount];
    memset(&entry, 0, sizeof entry);
    entry.groupElement = static_cast<int16_t>(d.codeElement);
    memcpy(entry.code, d.designationCode, strnlen(d.designationCode, 3));
    d.codeIndex = m.codeCount++;
    madeEntry = true;
    if (WriteGroupIndexTable(unit) < 0) return undo();
  }
  CopyText(e.lastCode, sizeof e.lastCode, d.designationCode);

  bool writeParts = symbolFlag || d.symbolPartsChanged, writeBoxes = boxFlag || d.boxPartsChanged;
  if (d.device == kDeviceBeingEntered) {
    const int device = FreeDeviceElement(unit);
    if (!device) {
      StrovanBoxQuestion(DialogMainWindow(), DialogResources(), kMsgNoFreeDeviceNumber, "", 16, 0);
      return undo();
    }
    if (DataBaseSetSegmens(unit, kDeviceLevel, device, kDeviceElementSegments) < 0) return undo();
    madeDevice = device;
    d.device = device;
    SetNumberBit(device, true);
    const int slot = GroupItemFor(d);
    if (slot < 0) return undo();
    DesignationGroupItem& item = m.group[slot];
    memset(&item, 0, sizeof item);
    item.device = device;
    item.place = d.cellPlace;
    item.panel = d.cellPanel;
    memcpy(item.designation, d.designation, strnlen(d.designation, 16));
    if (slot >= m.groupCount) m.groupCount = slot + 1;
    d.slot = slot;
    madeItem = true;
    w.placeNumber = static_cast<int16_t>(d.cellPlace);
    w.panelNumber = static_cast<int16_t>(d.cellPanel);
    CopyText(w.designationCode, sizeof w.designationCode, d.designationCode);
    CopyText(w.designation, sizeof w.designation, d.designation);
    if (d.cellPanel > 0) d.panelNumber = d.cellPanel;
    writeParts = writeBoxes = true;
  }

  if (symbolFlag) {
    RecordSymbolPartPlacement(column, row);
  } else if (boxFlag) {
    int count = 0;
    if (DataBaseGetSegmens(unit, kDeviceLevel, d.device, &count, nullptr, 0) >= 0 && count < kDeviceElementSegments)
      DataBaseSetSegmens(unit, kDeviceLevel, d.device, kDeviceElementSegments);
  }
  if (boxFlag && e.selectedPart >= 0 && e.selectedPart < DEVICE_BOX_PARTS) {
    DeviceBoxPart& b = common::CurrentBoxes().boxes[e.selectedPart];
    b.state = 2;
    b.placeNumber = static_cast<int16_t>(d.cellPlace);
    b.panelNumber = static_cast<uint8_t>(d.cellPanel);
    b.pageNumber = static_cast<int16_t>(common::CurrentPlanPage());
    b.column = static_cast<int16_t>(column);
    b.row = static_cast<int16_t>(row);
    b.width = e.boxWidth;
    b.height = static_cast<int16_t>(e.boxHeight * 5);
    PackBoxDeviceOptionFlags();
    const common::DeviceOptionSwitches& o = common::DeviceOptions();
    b.optionA = o.optionA;
    b.optionB = o.optionB;
    b.optionC = o.optionC;
    b.optionD = o.optionD;
    memcpy(&b.textBlock, e.boxPicture, sizeof b.textBlock);
  }
  if (fullFlag) {
    w.singleLineSymbol = e.value35;
    w.equipmentPage = e.value45;
    e.values47[2] = NormalisedAngle(e.values47[2]);
    memcpy(w.equipmentPlacement, e.values47, sizeof w.equipmentPlacement);
    const PlanStateRecord* plan = DialogPlanState();
    w.equipmentPlanKind = plan ? plan->plan_kind : 0;
    memcpy(w.labelTextStyle, e.block87, sizeof w.labelTextStyle);
    memcpy(w.ownLineAttributes, e.bytes285, sizeof w.ownLineAttributes);
    w.labelTemplate = e.labelTemplate;
  }
  CopyText(w.deviceName, sizeof w.deviceName, d.name);
  CopyText(w.typeName, sizeof w.typeName, d.typeName);
  CopyText(w.nominalText, sizeof w.nominalText, d.nominalText);
  if (d.typeNumber != 0) w.typeReference = static_cast<int16_t>(d.typeNumber);
  w.nominalReference = static_cast<int16_t>(d.nominalNumber);
  w.flags[0] = static_cast<uint8_t>(d.cableable);
  w.flags[1] = static_cast<uint8_t>(d.terminalType);
  w.flags[3] = static_cast<uint8_t>(Clamp(d.state, 4));
  w.value_5861 = static_cast<uint8_t>(d.options);
  w.value_14269 = static_cast<uint8_t>(d.options1501);
  w.panelPosition = static_cast<int16_t>(d.panelPosition);
  w.panelByte = static_cast<uint8_t>(d.panelNumber);
  if (WriteDeviceWorkRecord(unit, d.device, 1, writeParts ? 1 : 0, writeBoxes ? 1 : 0) < 0) return undo();
  // A new device is filed under its code only once its record is there.
  if (madeItem) {
    if (WriteDeviceGroupItems(unit, d.codeElement) < 0) return undo();
    SaveDeviceNumberRegister();
  }
  if (symbolFlag) StoreSymbolPartGraphic(d.device, d.partIndex);
  if (boxFlag && e.selectedPart >= 0) StoreBoxPartGraphic(d.device, e.selectedPart);
  return 1;
}

void LoadDeviceForEntry(HWND dialog, int loadFlag, int symbolFlag, int boxFlag, int warnFlag) {
  DeviceDialogState& d = DeviceDialog();
  DeviceDialogState::NewDeviceEntry& e = d.entry;
  if (loadFlag && d.device > 0 && ReadDeviceWorkRecord(Unit(), d.device, 1, 1) >= 0) {
    DevicePartTable& parts = common::CurrentParts();
    for (int i = 0; i < DEVICE_SYMBOL_PARTS; ++i)
      if (parts.parts[i].state > 0) parts.parts[i].placedIndex = static_cast<uint8_t>(i + 1);
  }
  const DeviceWorkRecord& w = common::CurrentDevice();
  d.symbolPartsChanged = d.boxPartsChanged = d.subDevicesChanged = d.structureChanged = 0;
  d.gridEntries = Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS);
  e.selectedPart = -1;
  if (symbolFlag) {
    e.gridTop = 0;
    d.partIndex = -1;
    for (int i = 0; i < d.gridEntries && d.partIndex < 0; ++i) {
      const DevicePartRecord& p = common::CurrentParts().parts[i];
      if (p.state <= 0 && (p.symbolNumber == d.symbol || p.symbolNumber <= 0)) d.partIndex = i;
    }
    e.selectedPart = d.partIndex;
  }
  if (boxFlag) {
    int free = -1;
    for (int i = 0; i < DEVICE_BOX_PARTS && free < 0; ++i)
      if (common::CurrentBoxes().boxes[i].state <= 0) free = i;
    if (free < 0) StrovanBoxQuestion(dialog, DialogResources(), kMsgNoFreeBoxPart, "", 16, 0);
    e.selectedPart = free;
  }
  if (warnFlag && d.device > 0 && (w.placeNumber != d.cellPlace || w.panelNumber != d.cellPanel))
    StrovanBoxQuestion(dialog, DialogResources(), kMsgDeviceOtherPlace, w.designation, 48, 0);
}

int CheckDevicePartsPlaced(int a, int b) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  bool placed = false, assigned = false;
  for (int i = 0; i < Clamp(w.symbolPartCount, DEVICE_SYMBOL_PARTS) && !placed; ++i)
    placed = common::CurrentParts().parts[i].state > 0;
  for (int i = 0; i < Clamp(w.terminalPointCount, DEVICE_TERMINAL_POINTS) && !assigned; ++i)
    assigned = common::CurrentBoxes().points[i].ownerBox > 0;
  if (placed && assigned) return 0;
  if (a) return placed ? 1 : 0;
  return b && assigned ? 1 : 0;
}

}  // namespace schemora
