// The device editor's readers: the input is an element in the layout of fuzz::ElementInput,
// written as element 1 of every level of a fresh device store and as main group 2; its first
// segment is also the selection file "Keszulek.Sta". The tree is loaded down the selection as
// the editor loads it when it opens (the child lists, the labels and extended attribute names of
// the device name, its short code, the nominal datum's extended values), and the store's
// name-code index is read. A list count outside 0 to 128, an unterminated label or name, or an
// index count outside 0 to 2048 is a fault.
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <hubrix/state_files.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/masterdata_files.h"
#include "devices/device_lists.h"
#include "devices/device_tree.h"
#include "fuzz_support.h"
#include "records/appl_dll_vez_mu.h"
#include "store_element.h"

namespace {

constexpr int kUnit = 2;
const char kStateRelative[] = "ZarvoWin32/Data/Keszulek.Sta";
const short kLevelSizes[] = {129, 512, 2048, 8192, 16000, 0};

struct Lists {
  datora::DeviceNameList names[3];
  datora::DeviceTypeList types;
  datora::NominalList nominals;
};

bool NewStore(Lists& lists) {
  fuzz::MakeFolder("ZarvoWin32/Data");
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  datora::DeviceTreeState& t = datora::DeviceTree();
  t = datora::DeviceTreeState();
  t.unit = kUnit;
  t.mainGroups = &lists.names[0];
  t.groups = &lists.names[1];
  t.names = &lists.names[2];
  t.types = &lists.types;
  t.nominals = &lists.nominals;
  return CreateMasterDataFile(kUnit, "C:\\ZarvoWin32\\Data\\", "Keszulek", kLevelSizes, common::kDeviceSignature) >= 0;
}

void CheckText(const char* text, size_t width) {
  if (strnlen(text, width) >= width) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  static Lists lists;
  if (!NewStore(lists)) return 0;
  for (int level = 0; level <= 4; ++level) fuzz::WriteStoreElement(kUnit, level, 1, input);
  fuzz::WriteStoreElement(kUnit, 0, 2, input);
  fuzz::RemoveFile(kStateRelative);
  if (!input.segments.empty()) fuzz::WriteFile(kStateRelative, input.segments[0]);

  datora::DeviceTreeState& t = datora::DeviceTree();
  datora::ResetDeviceSelection();
  LoadDataState(fuzz::Host(kStateRelative).c_str(), &t.selection, sizeof t.selection);
  datora::LoadTreeDownSelection();
  for (int level = datora::kMainGroups; level <= datora::kNominals; ++level) {
    const int count = datora::DeviceListCount(level);
    if (count < 0 || count > datora::kDeviceListEntries) abort();
    for (int row = 0; row < count; ++row) datora::EntryName(level, row);
  }
  for (const auto& label : t.storedLabels) CheckText(label, sizeof label);
  for (const auto& name : t.dataNames) CheckText(name, sizeof name);
  for (const auto& value : t.dataValues) CheckText(value, sizeof value);
  CheckText(t.storedShortCode, sizeof t.storedShortCode);
  for (int column = 0; column < 3; ++column) datora::NominalCellText(0, column);
  if (LoadNameCodeIndex(kUnit) >= 0 &&
      (common::ElementRecords().nameCodeCount < 0 || common::ElementRecords().nameCodeCount > NAME_CODE_INDEX_ENTRIES))
    abort();
  FreeNameCodeIndex();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Elements as the editor leaves them: the root with its main-group list and name-code index, a
// main group, group, device name (labels, short code, extended names), type and nominal datum
// with their lists and extended values; the selection file beside them.
void WriteSeeds(fuzz::Seeds& seeds) {
  static Lists lists;
  NewStore(lists);
  datora::DeviceTreeState& t = datora::DeviceTree();
  const char* names[] = {"Kapcsol\xf3k", "Megszak\xedt\xf3k", "Kismegszak\xedt\xf3", "B16", "16A\t1P"};
  for (int level = 0; level <= 4; ++level) {
    const int element = level == 0 ? 2 : 1;
    DataBaseNameWrite(kUnit, level, element, names[level]);
    DataBaseSetSegmens(kUnit, level, element, datora::kSegmentsAtCreation[level]);
    datora::SetCurrentDeviceElement(level, element, names[level]);
    datora::AppendDeviceEntry(level, element, names[level]);
    datora::WriteDeviceList(level);
  }
  strcpy(t.storedLabels[0], "In");
  strcpy(t.storedLabels[1], "P\xf3lus");
  strcpy(t.storedLabels[2], "?");
  datora::WriteNameAttributes(kUnit, 1);
  strcpy(t.dataNames[0], "Gy\xe1rt\xf3");
  strcpy(t.dataNames[3], "Sz\xedn");
  datora::WriteNameExtendedAttributes(kUnit, 1);
  WriteNameShortCodeText(kUnit, 1, "KM");
  RecordNameShortCode(kUnit, 1, "KM");
  char values[DEVICE_DATA_ROWS][DEVICE_DATA_VALUE_BYTES] = {};
  strcpy(values[0], "ACME");
  WriteExtendedNominalData(kUnit, 1, values);
  for (int level = 0; level <= 4; ++level) {
    fuzz::ElementInput element = fuzz::ReadStoreElement(kUnit, level, 1);
    if (element.segments.empty()) continue;
    seeds.push_back({"level_" + std::to_string(level) + ".bin", fuzz::ElementInputBytes(element)});
  }
  t.selection.state = 1;
  fuzz::ElementInput state;
  state.name = "Keszulek";
  state.segments.push_back(std::string(reinterpret_cast<const char*>(&t.selection), sizeof t.selection));
  seeds.push_back({"state_file.bin", fuzz::ElementInputBytes(state)});
  DataBaseUnitClose(kUnit);
}
