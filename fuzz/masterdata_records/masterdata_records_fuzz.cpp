// Master-data records: the input is an element of a master-data unit as the record database hands
// it to the readers: its name and its segments. The element is written as element 1 of every
// level of a fresh unit, and every record reader of the master data reads it (article codes, cost
// data, cable types, attribute texts, material properties, terminal types, connection points,
// symbol lists and groups, a device type's nominal list and option record).
//
// Input: an element in the layout of fuzz::ElementInput.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "fuzz_support.h"
#include "test_host.h"
#include "store_element.h"
#include "records/appl_dll_vez_mu.h"

namespace {

constexpr int kUnit = 30;
constexpr int kLevels = 5;
const short kLevelSizes[] = {1024, 1024, 1024, 1024, 1024, 0};

void Module() {
  fuzz::UseTestHostRecord("ZarvoWin32/Data");
}

void WriteElement(const fuzz::ElementInput& input) {
  for (int level = 1; level <= kLevels; ++level) fuzz::WriteStoreElement(kUnit, level, 1, input);
}

void ReadAll() {
  for (int level = 1; level <= kLevels; ++level) {
    ReadArticleCode(kUnit, level, 1);
    ReadCostNumber(kUnit, level, 1);
    for (int segment = 1; segment <= 7; ++segment) ReadCostData(kUnit, level, 1, segment);
  }
  ClearCableTypeRecord();
  ReadCableTypeRecord(kUnit, 1);
  ClearAttributeTexts();
  ReadAttributeTexts(kUnit, 1);
  char typeName[37], attributes[3][21];
  ReadTypeParentTexts(kUnit, 1, typeName, attributes);
  static unsigned char properties[270];
  LoadMaterialProperies(kUnit, 1, properties);
  ClearTerminalTypeData();
  ReadTerminalTypeData(kUnit, 1);
  ReadDeviceBoxConnectPoints(kUnit, 1);
  ReadDeviceSymbolConnectPoints(kUnit, 1);
  ReadDeviceSingleLineConnectPoints(kUnit, 1);
  static unsigned char nominals[8919];
  int count = 0;
  DataNameListBE_Version(kUnit, 3, sizeof nominals, 69, 128, nominals, 1, &count, "NominalList_V10.0", 18);
  unsigned char options[DEVICE_TYPE_OPTIONS_BYTES];
  ReadDeviceTypeOptions(kUnit, 3, 1, 12, options);
  for (int kind : {0, 1}) {
    ResetSymbolChoice();
    LoadSymbolList(kUnit, kind);
    ReadSymbolGroupTable(kUnit, kind);
    ReadSymbolGroupLinks(kUnit, kind);
    unsigned char link[10];
    ReadSymbolGroupLink(kUnit, kind, 1, link);
  }
  FreeSymbolList();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Module();
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  // A fresh unit for every input: the readers keep nothing of the one before.
  fuzz::RemoveFile("ZarvoWin32/Data/Fuzz.Msf");
  if (DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Fuzz.Msf", kLevelSizes) != 0) return 0;
  WriteElement(input);
  ReadAll();
  DataBaseUnitClose(kUnit);
  return 0;
}

// Elements as the master-data writers leave them: an article code written by AnyagSzamKI and a
// cost record written by WriteCostData, and a cable construction written by WriteCableTypeRecord,
// serialised in the input layout.
void WriteSeeds(fuzz::Seeds& seeds) {
  Module();
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  DataBaseNameWrite(kUnit, 1, 1, "NYY 4x2.5");
  AnyagSzamKI(kUnit, 1, 1, "A-100234");
  WriteCostData(kUnit, 1, 1, 2);
  const fuzz::ElementInput element = fuzz::ReadStoreElement(kUnit, 1, 1);
  DataBaseUnitClose(kUnit);
  seeds.push_back({"article_and_cost.bin", fuzz::ElementInputBytes(element)});
  // A device type element whose parent segment holds one byte instead of the parent's 2.
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  DataBaseNameWrite(kUnit, 3, 1, "Contactor type");
  const char shortParent = 1;
  DataBaseSegmensWrite(kUnit, 3, 1, 2, &shortParent, 1);
  const fuzz::ElementInput type = fuzz::ReadStoreElement(kUnit, 3, 1);
  DataBaseUnitClose(kUnit);
  seeds.push_back({"type_short_parent.bin", fuzz::ElementInputBytes(type)});
  // A cable construction of four named cores as WriteCableTypeRecord leaves it: the record the
  // cable check compares a cable's core count and core names with.
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  DataBaseNameWrite(kUnit, 2, 1, "4x2.5");
  ClearCableTypeRecord();
  CableTypeRecord& cable = common::ElementRecords().cable;
  cable.coreCount = 4;
  for (int core = 0; core < 4; ++core) snprintf(cable.cores[core][0], sizeof cable.cores[core][0], "L%i", core + 1);
  WriteCableTypeRecord(kUnit, 1);
  const fuzz::ElementInput construction = fuzz::ReadStoreElement(kUnit, 2, 1);
  DataBaseUnitClose(kUnit);
  seeds.push_back({"cable_construction.bin", fuzz::ElementInputBytes(construction)});
  // A device type as the device check reads it: its nominal list of one item, its option record
  // offering the choice of points, and the attributes of its device name.
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  DataBaseSetSegmens(kUnit, 3, 1, 12);
  DataBaseNameWrite(kUnit, 3, 1, "TYPE-A");
  unsigned char list[18 + 2 * 69] = {};
  memcpy(list, "NominalList_V10.0", 18);
  const short nominal = 1;
  memcpy(list + 18, &nominal, sizeof nominal);
  memcpy(list + 20, "230V\t10A", 9);
  DataNameListKI_Version(kUnit, 3, 69, list, 1, 1, "NominalList_V10.0", 18);
  unsigned char optionRecord[DEVICE_TYPE_OPTIONS_BYTES] = {};
  optionRecord[6] = 1;
  WriteDeviceTypeOptions(kUnit, 3, 1, 12, optionRecord);
  const fuzz::ElementInput deviceType = fuzz::ReadStoreElement(kUnit, 3, 1);
  DataBaseSetSegmens(kUnit, 2, 1, 5);
  DataBaseNameWrite(kUnit, 2, 1, "Kontaktor");
  AttributeTexts& attributes = common::ElementRecords().attributes;
  memset(&attributes, 0, sizeof attributes);
  strcpy(attributes.texts[0], "U");
  strcpy(attributes.texts[1], "I");
  strcpy(attributes.texts[2], "?");
  WriteAttributeTexts(kUnit, 1);
  const fuzz::ElementInput name = fuzz::ReadStoreElement(kUnit, 2, 1);
  DataBaseUnitClose(kUnit);
  seeds.push_back({"device_type_nominals.bin", fuzz::ElementInputBytes(deviceType)});
  seeds.push_back({"device_name_attributes.bin", fuzz::ElementInputBytes(name)});
}
