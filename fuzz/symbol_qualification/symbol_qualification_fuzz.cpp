// The readers of a symbol qualification: the input is an element in the layout of
// fuzz::ElementInput, written as element 1 of every level of a fresh own store and of a fresh
// certified store (so it is at once the symbol list, a symbol with its drawing and stored
// assignment, and a frame). The lists are loaded and matched for circuit and single-line symbols
// and for frames, as the compare worker does, and the assignments saved. A choice that names no
// candidate of its entry is a fault. The same element is then device type 1 of a fresh device
// store (under a written tree of names) whose types the device qualification lists; a type whose
// entries differ from its counts, or with a state outside 0, 1, 2 and 4, is a fault.
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <drawcore.h>
#include <drawcore/testing.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/name_lists.h"
#include "fuzz_support.h"
#include "devices/device_tree.h"
#include "qualification/device_qualification.h"
#include "qualification/qualification_state.h"
#include "qualification/symbol_matching.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "store_element.h"

namespace {

constexpr int kOwnUnit = 4;
constexpr int kCertifiedUnit = 20;
constexpr int kDeviceUnit = 2;
const short kLevelSizes[] = {2, 8, 8, 0};
const short kDeviceLevelSizes[] = {3, 2, 2, 2, 2, 0};

Ond* Application() {
  static std::vector<uint8_t> bytes(sizeof(Ond), 0);
  return reinterpret_cast<Ond*>(bytes.data());
}

bool NewStore(int unit, const char* relative, const char* path) {
  fuzz::RemoveFile(relative);
  return DataBaseUnitNewOpen(unit, path, kLevelSizes) == 0;
}

void CheckChoices() {
  for (const datora::MasterSymbolEntry& s : datora::Qualification().masterSymbols) {
    if (!datora::IsAssigned(s.selected.flags)) continue;
    bool found = false;
    for (const datora::SymbolMatch& c : s.candidates) found = found || c.number == s.selected.number;
    if (!found) abort();
  }
}

// A name list of the device tree: the entries' element numbers, each named "E<number>".
void WriteNameList(int level, int element, int itemSize, const char* tag, const std::vector<int>& numbers) {
  std::vector<uint8_t> list(static_cast<size_t>(15 + itemSize * 129), 0);
  for (size_t i = 0; i < numbers.size(); ++i) {
    uint8_t* at = list.data() + 15 + i * static_cast<size_t>(itemSize);
    at[0] = static_cast<uint8_t>(numbers[i]);
    at[2] = 'E';
    at[3] = static_cast<uint8_t>('0' + numbers[i]);
  }
  DataNameListKI_Version(kDeviceUnit, level, itemSize, list.data(), element, static_cast<int>(numbers.size()), tag, 15);
}

void ListDeviceTypes(const fuzz::ElementInput& input) {
  fuzz::RemoveFile("ZarvoWin32/Data/Keszulek.Msf");
  if (DataBaseUnitNewOpen(kDeviceUnit, "C:\\ZarvoWin32\\Data\\Keszulek.Msf", kDeviceLevelSizes) != 0) return;
  // The tree down to type 1 as the device editor writes it; the input is the type itself (its
  // circuit symbol list and box terminal points) and a second main group's group list.
  WriteNameList(0, 1, 39, "NameList_V10.0", {2, 3});
  WriteNameList(0, 2, 39, "NameList_V10.0", {1});
  WriteNameList(1, 1, 39, "NameList_V10.0", {1});
  WriteNameList(2, 1, 43, "TypeList_V10.0", {1});
  fuzz::WriteStoreElement(kDeviceUnit, 3, 1, input);
  fuzz::WriteStoreElement(kDeviceUnit, 0, 3, input);
  datora::DeviceTree() = datora::DeviceTreeState();
  datora::DeviceQualificationState& q = datora::DeviceQualification();
  q.ClearCaches();
  q.deviceUnit = kDeviceUnit;
  q.circuitUnit = kOwnUnit;
  q.certifiedUnit = kCertifiedUnit;
  datora::BuildDeviceTypeList(kDeviceUnit);
  for (const datora::DeviceTypeCandidate& c : q.candidates) {
    if (static_cast<int>(c.symbols.size()) != c.symbolCount || static_cast<int>(c.boxTerminals.size()) != c.boxTerminalCount) abort();
    if (c.state != 0 && c.state != 1 && c.state != 2 && c.state != 4) abort();
  }
  datora::DeviceFilterTexts(q);
  q.ClearCaches();
  DataBaseUnitClose(kDeviceUnit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::ElementInput input = fuzz::ParseElementInput(data, size);
  fuzz::MakeFolder("ZarvoWin32/Data");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  common::Module().ond = Application();
  Application()->OperationRunFlag = 1;
  if (!NewStore(kOwnUnit, "ZarvoWin32/Data/Own.Msf", "C:\\ZarvoWin32\\Data\\Own.Msf")) return 0;
  if (!NewStore(kCertifiedUnit, "ZarvoWin32/Data/Cert.Msf", "C:\\ZarvoWin32\\Data\\Cert.Msf")) {
    DataBaseUnitClose(kOwnUnit);
    return 0;
  }
  for (int level = 0; level <= 2; ++level) {
    fuzz::WriteStoreElement(kOwnUnit, level, 1, input);
    fuzz::WriteStoreElement(kCertifiedUnit, level, 1, input);
  }
  for (int kind = 1; kind <= 3; ++kind) {
    datora::ClearQualificationLists();
    datora::QualificationState& q = datora::Qualification();
    q.kind = kind;
    q.masterUnit = kOwnUnit;
    q.certifiedUnit = kCertifiedUnit;
    datora::LoadAndMatchSymbols();
    CheckChoices();
    datora::SaveSymbolAssignments();
  }
  datora::ClearQualificationLists();
  ListDeviceTypes(input);
  DataBaseUnitClose(kOwnUnit);
  DataBaseUnitClose(kCertifiedUnit);
  return 0;
}

// Elements as the symbol editor and a saved qualification leave them: a list of one symbol, the
// symbol's drawing of two lines, its frame number, and its assignment record.
void WriteSeeds(fuzz::Seeds& seeds) {
  fuzz::MakeFolder("ZarvoWin32/Data");
  common::Module().host = static_cast<ApplDllVezMu*>(DrawcoreTestHostRecord());
  fuzz::RemoveFile("ZarvoWin32/Data/Seed.Msf");
  DataBaseUnitNewOpen(kOwnUnit, "C:\\ZarvoWin32\\Data\\Seed.Msf", kLevelSizes);
  // The list element: one item, number 1, named "Nyito".
  const int16_t count = 1;
  DataBaseJellemzoWrite(kOwnUnit, 0, 1, &count, 1);
  uint8_t item[38] = {1, 0, 'N', 'y', 'i', 't', 'o'};
  DataBaseSegmensWrite(kOwnUnit, 0, 1, 1, item, sizeof item);
  seeds.push_back({"symbol_list.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kOwnUnit, 0, 1))});
  // A drawing of two lines as the editor stores it, and the assignment record.
  std::vector<char> store(4096, 0);
  DrawStoreHeader state = {};
  DrawingStoreDescriptor d = {};
  d.data = store.data();
  d.header = &state;
  d.bufferSize = d.fillLimit = static_cast<int32_t>(store.size());
  DrawingDataAdress(1);
  DrawingStoreDescriptor* previous = DrawingDataAdressExt(&d, 1);
  LineStyleData style = {};
  const DrawPoint a[2] = {{0, 0}, {10, 0}}, b[2] = {{0, 0}, {0, 10}};
  SetLine(&style, 2, a);
  record_write(DC_REC_LINE);
  SetLine(&style, 2, b);
  record_write(DC_REC_LINE);
  DrawingDataAdressExt(previous, 1);
  DataBaseSegmensWrite(kOwnUnit, 1, 1, 1, store.data(), DC_STORE_PREFIX_BYTES + state.usedLength);
  WriteSymbolAssignmentRecord(kOwnUnit, 1, 1, datora::SymbolAssignment{1, datora::AssignAutomatic});
  seeds.push_back({"symbol_with_drawing_and_assignment.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kOwnUnit, 1, 1))});
  DataBaseUnitClose(kOwnUnit);
  // A device type's circuit symbol list naming own symbol 1, as the device editor writes it.
  fuzz::RemoveFile("ZarvoWin32/Data/SeedDevices.Msf");
  DataBaseUnitNewOpen(kDeviceUnit, "C:\\ZarvoWin32\\Data\\SeedDevices.Msf", kDeviceLevelSizes);
  DataBaseSetSegmens(kDeviceUnit, 3, 1, 12);
  DeviceConnectPointList& points = common::DeviceConnectPoints();
  memset(&points, 0, sizeof points);
  points.count = 1;
  points.items[0].symbol_number = 1;
  WriteDeviceSymbolConnectPoints(kDeviceUnit, 1, 0);
  seeds.push_back({"device_type_symbols.bin", fuzz::ElementInputBytes(fuzz::ReadStoreElement(kDeviceUnit, 3, 1))});
  DataBaseUnitClose(kDeviceUnit);
}
