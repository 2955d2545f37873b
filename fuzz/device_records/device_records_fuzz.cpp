// The device element of the field store as the device commands read it: the work record, the part
// table and the box table (segments 1 to 3 of device 1 on level 3) read with their upgrades, then
// the structure walked (the sub-devices of every index, the backup and restore of the sub-devices'
// parts, the type names) and the parts taken off the plan one by one (which writes the device, or
// deletes it with its designation group entry). Counts and sub-device tables of any value must
// keep every copy inside the tables.
//
// Input: an element in the layout of fuzz::ElementInput.
#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/devices/device_model.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/device_identity_texts.h"
#include "libs/devicedialogs/device_structure_checks.h"
#include "libs/devicedialogs/device_work_state.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "store_element.h"
#include "testsupport/hubrix_double/hubrix_double.h"

namespace {

constexpr int kUnit = 1;
constexpr int kDevice = 1;

void Store() {
  static bool ready = [] {
    fuzz::MakeFolder("ZarvoWin32");
    static std::vector<uint8_t> ondBytes(sizeof(Ond), 0);
    const short levels[] = {256, 255, 255, 4090, 255, 0};
    DataBaseUnitNewOpen(kUnit, "C:\\Mezo.Dat", levels);
    Ond* ond = reinterpret_cast<Ond*>(ondBytes.data());
    ond->field_store_writable = 1;
    common::Module().ond = ond;
    common::Stores().fieldUnit = kUnit;
    common::Stores().fieldOpen = true;
    hubrix_double::SetResult("StrovanBoxQuestion", IDYES);
    return true;
  }();
  (void)ready;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Store();
  common::Devices() = common::DeviceModelState();
  schemora::ResetDeviceDialogState();
  fuzz::WriteStoreElement(kUnit, DEVICE_LEVEL, kDevice, fuzz::ParseElementInput(data, size));
  if (ReadDeviceWorkRecord(kUnit, kDevice, 1, 1) < 0) return 0;
  int slot = 0;
  for (int index = 0; index < DEVICE_TERMINAL_POINTS; index += 7) {
    schemora::FindSubDeviceOfIndex(index, 0, &slot);
    schemora::FindSubDeviceOfIndex(index, 1, &slot);
  }
  schemora::DeviceTypeNamesText();
  schemora::IsDeviceInUse();
  schemora::SymbolPartsChanged();
  schemora::TerminalPointsChanged();
  if (schemora::BackupDevicePartRecords() == 0) {
    schemora::DeviceDialog().subDeviceCount = 1;
    schemora::SubDeviceHasNothingPlaced();
    schemora::RestoreDevicePartRecords(nullptr, nullptr);
  }
  schemora::FreeDevicePartBackups();
  schemora::UnplaceDeviceSymbolPart(kDevice, 1, schemora::kBoxPart);
  schemora::UnplaceDeviceSymbolPart(kDevice, 1, schemora::kSymbolPart);
  schemora::UnplaceDeviceSymbolPart(kDevice, -1, -1);
  return 0;
}

// Devices as the system writes them: one with two placed symbol parts, one with a placed box part
// and its terminal points, one with three sub-devices.
void WriteSeeds(fuzz::Seeds& seeds) {
  Store();
  auto seed = [&seeds](const char* name) {
    WriteDeviceWorkRecord(kUnit, 2, 1, 1, 1);
    seeds.push_back({name, fuzz::ElementInputBytes(fuzz::ReadStoreElement(kUnit, DEVICE_LEVEL, 2))});
  };
  common::Devices() = common::DeviceModelState();
  DeviceWorkRecord& w = common::CurrentDevice();
  strcpy(w.designation, "K1");
  strcpy(w.designationCode, "K");
  w.typeReference = 12;
  w.symbolPartCount = 2;
  w.subFirstPart = 2;
  for (int i = 0; i < 2; ++i) {
    common::CurrentParts().parts[i].state = 2;
    common::CurrentParts().parts[i].symbolNumber = static_cast<int16_t>(3 + i);
    common::CurrentParts().parts[i].pageNumber = 1;
  }
  seed("two_symbol_parts.bin");
  common::CurrentBoxes().boxes[0].state = 2;
  w.terminalPointCount = 3;
  w.subFirstPoint = 3;
  for (int i = 0; i < 3; ++i) common::CurrentBoxes().points[i].ownerBox = 1;
  seed("box_part_with_points.bin");
  w.subFirstPart = 1;
  w.subFirstPoint = 1;
  for (int i = 0; i < 3; ++i) {
    w.subTypeReferences[i] = static_cast<int16_t>(20 + i);
    strcpy(w.subTypeNames[i], "SUB");
  }
  w.subPartCounts[0] = 1;
  w.subPointCounts[1] = 2;
  seed("three_sub_devices.bin");
}
