// The demo facility's function descriptions, after SchemoraMakeDocumentFacility: in field 1 at the
// mounting place "NE" (named "Elosztó", its first strip "X1") the device "-K1" with described
// connection points ("Motor \"A\"; 5 kW", "Szivattyú őű", one of its card "A1" and a box terminal
// point), and strip X1 with twelve numbered terminals, terminal 12 described in both of its
// connection entries and terminal 1 with "<b>" in its text.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include <tabulon.h>
#include <windows.h>

#include "common/devices/device_model.h"
#include "common/fieldfiles/list_file_records.h"
#include "common/project/plan_data_records.h"
#include "testsupport/facility/facility_stores.h"

namespace {

constexpr int kListDataUnit = facility::kBuilderUnit;
constexpr int kPlaceNe = 2;  // the place's number and its position + 1
constexpr char kListDataFolder[] = "C:\\ZarvoWin32\\Projects\\Demo.All\\MEZO_1\\";

// The place "NE" named, with its first strip's sign.
bool NameListPlace() {
  std::vector<MountingPlaceRecord> places(2);
  int length = 0;
  if (DataBaseUnitOpen(kListDataUnit, facility::FieldOneStore(), 1) < 0) return false;
  const int size = static_cast<int>(places.size() * sizeof(MountingPlaceRecord));
  bool ok = DataBaseSegmensRead(kListDataUnit, 0, 2, 2, places.data(), size, &length) >= 0 && length == size;
  MountingPlaceRecord& ne = places[kPlaceNe - 1];
  snprintf(ne.name, sizeof ne.name, "Eloszt\xf3");
  snprintf(ne.rail_signs[0], sizeof ne.rail_signs[0], "X1");
  ne.strip_number_offsets[0] = 0;
  ok = ok && DataBaseSegmensWrite(kListDataUnit, 0, 2, 2, places.data(), size) >= 0;
  DataBaseUnitClose(kListDataUnit);
  return ok;
}

// Device 1 "K1" at place NE: a placed symbol part with two described points, a second one that is
// the card "A1" (a sub-device) with one described point, and one box terminal point described;
// filed under code "K".
bool StoreDescribedDevice() {
  common::Devices() = common::DeviceModelState();
  ResetDeviceWorkRecords(1, 1, 1);
  DeviceWorkRecord& w = common::CurrentDevice();
  snprintf(w.designation, sizeof w.designation, "K1");
  snprintf(w.designationCode, sizeof w.designationCode, "K");
  w.symbolPartCount = 2;
  w.terminalPointCount = 1;
  w.placeNumber = kPlaceNe;
  w.subTypeReferences[0] = 1;
  w.subFirstPart = 1;
  w.subFirstPoint = 1;
  w.subPartCounts[0] = 1;
  snprintf(w.subPrefixes[0], sizeof w.subPrefixes[0], "A1");
  DevicePartRecord& p = common::CurrentParts().parts[0];
  p.symbolNumber = 1;
  p.state = 2;
  p.placeNumber = kPlaceNe;
  p.terminalCount = 2;
  p.placedIndex = 1;
  snprintf(p.terminals[0].name, sizeof p.terminals[0].name, "13");
  snprintf(p.terminals[1].name, sizeof p.terminals[1].name, "14");
  snprintf(p.descriptions[0].text, sizeof p.descriptions[0].text, "Motor \"A\"; 5 kW");
  snprintf(p.descriptions[1].text, sizeof p.descriptions[1].text, "Szivatty\xfa \xf5\xfb");
  DevicePartRecord& card = common::CurrentParts().parts[1];
  card.symbolNumber = 1;
  card.state = 2;
  card.placeNumber = kPlaceNe;
  card.terminalCount = 1;
  card.placedIndex = 2;
  snprintf(card.terminals[0].name, sizeof card.terminals[0].name, "11");
  snprintf(card.descriptions[0].text, sizeof card.descriptions[0].text, "K\xe1rtya bemenet");
  DeviceTerminalPoint& point = common::CurrentBoxes().points[0];
  point.ownerBox = 0;
  snprintf(point.name, sizeof point.name, "PE");
  snprintf(point.description, sizeof point.description, "V\xe9" "d\xf5" "f\xf6ld");
  if (DataBaseUnitOpen(kListDataUnit, facility::FieldOneStore(), 1) < 0) return false;
  bool ok = DataBaseSetSegmens(kListDataUnit, 3, 1, 499) >= 0 && WriteDeviceWorkRecord(kListDataUnit, 1, 1, 1, 1) >= 0;
  common::DeviceModelState& s = common::Devices();
  s.codeCount = 1;
  s.codes[0] = DesignationCodeEntry();
  s.codes[0].groupElement = 1;
  snprintf(s.codes[0].code, sizeof s.codes[0].code, "K");
  ok = ok && WriteGroupIndexTable(kListDataUnit) >= 0;
  s.groupCount = 1;
  s.group[0] = DesignationGroupItem();
  s.group[0].device = 1;
  s.group[0].place = kPlaceNe;
  snprintf(s.group[0].designation, sizeof s.group[0].designation, "K1");
  ok = ok && WriteDeviceGroupItems(kListDataUnit, 1) >= 0;
  DataBaseUnitClose(kListDataUnit);
  return ok;
}

// "Conection.Inf" with strip 1 of place NE: twelve numbered terminals, terminal 1 with "<b>" in
// its text, terminal 12 with two described entries.
bool StoreDescribedStrip() {
  const std::string path = std::string(kListDataFolder) + "Conection.Inf";
  const short levels[] = {256, 255, 255, 255, 255, 0};
  DeleteFileA(path.c_str());
  if (DataBaseUnitNewOpen(kListDataUnit, path.c_str(), levels) < 0) return false;
  bool ok = DataBaseNameWrite(kListDataUnit, 0, 1, "Conection points for Brinvexo STROVAN V8.4") >= 0;
  constexpr int kTerminals = 12;
  std::vector<uint8_t> strip(sizeof(TerminalStripHeader) + kTerminals * sizeof(TerminalConnectRecord), 0);
  TerminalStripHeader header{kTerminals, "V10.0"};
  memcpy(strip.data(), &header, sizeof header);
  TerminalConnectRecord* terminals = reinterpret_cast<TerminalConnectRecord*>(strip.data() + sizeof header);
  for (int i = 0; i < kTerminals; ++i) {
    terminals[i].kind = 2;
    terminals[i].connections = 1;
  }
  snprintf(terminals[0].entries[0].target_text, sizeof terminals[0].entries[0].target_text, "<b>Vez\xe9rl\xe9s</b>");
  terminals[11].connections = 2;
  snprintf(terminals[11].entries[0].target_text, sizeof terminals[11].entries[0].target_text, "L1 bemenet");
  snprintf(terminals[11].entries[1].target_text, sizeof terminals[11].entries[1].target_text, "L1 kimenet");
  ok = ok && DataBaseSetSegmens(kListDataUnit, 1, kPlaceNe, 62) >= 0 &&
       DataBaseSegmensWrite(kListDataUnit, 1, kPlaceNe, 1, strip.data(), static_cast<int>(strip.size())) >= 0;
  DataBaseUnitClose(kListDataUnit);
  return ok;
}

}  // namespace

// After SchemoraMakeDocumentFacility: 0 done, 1 when a store could not be written.
extern "C" __attribute__((visibility("default"))) int SchemoraMakeFunctionListData(void) {
  return NameListPlace() && StoreDescribedDevice() && StoreDescribedStrip() ? 0 : 1;
}
