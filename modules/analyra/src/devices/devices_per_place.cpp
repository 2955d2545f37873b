// Step 12: the devices per mounting place (see devices_per_place.h).
#include "devices/devices_per_place.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/fieldfiles/list_files.h"
#include "common/fieldfiles/list_unit_support.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"
#include "common/project/place_designation.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "common/report/error_report.h"
#include "connect/link_texts.h"
#include "potentials/connection_walk.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/project_settings_record.h"
#include "shell/analysis_texts.h"

namespace analyra {
namespace {

using common::fieldfiles::kPlaceAparatUnit;

constexpr int kDeviceDataUnit = 2;
constexpr int kArrangementUnit = 6;
constexpr int kDeviceDataKind = 5;
constexpr int kArrangementKind = 3;
constexpr int kPlaceLevel = 1;
constexpr int kPlaceListSegment = 1;
constexpr int kWorkBlock = 2 * 1024 * 1024;
constexpr int kListRoom = 2048;  // items, item 0 included
constexpr int kPairRoom = 4090;
constexpr uint32_t kGostFlag = 0x10000;
constexpr uint8_t kMet = 2, kNotMet = 255;
constexpr int16_t kTypeGraphic = 5000, kNominalGraphic = 10000;
constexpr int kChosenSymbolLast = 2048;

constexpr int kMessageListNotMade = 634;
constexpr int kMessageDeviceUnreadable = 639;
constexpr int kMessagePartElsewhere = 640;
constexpr int kMessageListFull = 641;
constexpr int kMessageSameDesignation = 651;
constexpr int kMessageNoMakerDevices = 814;
constexpr int kMessageNoMakerSymbols = 817;
constexpr int kTextDevice = 157, kTextSameDesignation = 158, kTextDevicePlace = 159, kTextListPlace = 451,
              kTextNotAvailable = 562;

const short kPlaceAparatLevels[] = {1, 255, 0, 0, 0, 0};

struct DevicePlacePair {
  int16_t place;
  int16_t device;
};

void StopRun() {
  if (Ond* ond = common::Module().ond) ond->OperationRunFlag = 0;
}

void UnitFailure() {
  StopRun();
  WriteErrorReportMessage(kMessageListNotMade, -1, -1, -1);
}

std::string Bounded(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

void PutText(char* field, size_t size, const char* text, size_t limit) {
  memset(field, 0, size);
  if (text) memcpy(field, text, std::min(strnlen(text, limit), size - 1));
}

std::string PlacePanel(int place, int panel) {
  char text[128] = {};
  MakePlacePanelName(1, place, panel, text);
  return text;
}

// A maker's database is a unit 17..127; an empty name means the default unit.
bool MakerUnitAvailable(const char* maker, int unit) {
  return !maker[0] || (unit >= 17 && unit <= 127);
}

void ReportMakerMissing(int message, const char* maker, const char* designation) {
  WriteErrorReportMessage(message, -1, -1, -1);
  const std::string line = LinkModuleString(kTextDevice) + " -Adatb\xe1zis: [" + Bounded(maker, 33) + "] -" +
                           Bounded(designation, 17);
  WriteErrorReportLine(REPORT_CONTINUATION, line.c_str());
  WriteErrorReportLine(REPORT_CONTINUATION, LinkModuleString(kTextNotAvailable).c_str());
}

void TakeArrangementRecord(PlacedDeviceItem& item) {
  const ArrangementRecord& r = common::CurrentArrangement();
  item.dimensionsFromGraphic = 1;
  item.width = r.dimensions[0];
  item.height = r.dimensions[1];
  item.depth = r.dimensions[2];
  item.ipClass = r.ipCode;
}

// The items (1 and up) still in state 255 leave the list; the others keep their order.
void RemoveUnmetItems(PlacedDeviceBuffer& list) {
  PlacedDeviceItem scratch;
  int count = std::clamp<int>(list.count, 0, kPlacedDeviceItems);
  for (int i = count - 1; i >= 1; --i) {
    if (list.items[i].state != kNotMet) continue;
    MoveRecordInArray(list.items, static_cast<int>(sizeof(PlacedDeviceItem)), i + 1, count, &scratch);
    memset(&list.items[count - 1], 0, sizeof(PlacedDeviceItem));
    --count;
  }
  list.count = static_cast<int16_t>(count);
}

// The terminal strip and position of a terminal-type device's item, from its own position and
// strip, its panel or the project's defaults; the device record follows the item.
void PlaceTerminalDevice(int device, PlacedDeviceItem& item, bool added, int panel) {
  DeviceWorkRecord& d = common::CurrentDevice();
  const ProjectSettingsRecord* s = common::Module().settings;
  const int defaultStrip = (s ? s->default_terminal_strip : 0) + 1;
  const int defaultPosition = s ? s->default_terminal_position : 0;
  const bool own = d.panelPosition >= 0;
  int strip = item.stripOrPanel, position = item.terminalPosition;
  if (added) {
    strip = panel > 0 ? panel : own ? d.panelByte : defaultStrip;
    position = own ? d.panelPosition : defaultPosition;
  } else if (own) {
    strip = panel > 0 ? panel : d.panelByte;
    position = d.panelPosition;
    if (strip < 1) strip = panel > 0 ? panel : defaultStrip;
  } else if (panel > 0) {
    strip = panel;
    if (position < 0) position = defaultPosition;
  } else if (position < 0) {
    strip = defaultStrip;
    position = defaultPosition;
  }
  item.stripOrPanel = static_cast<uint8_t>(strip);
  item.terminalPosition = static_cast<int16_t>(position);
  item.flag7 = 0;
  if (d.panelByte != item.stripOrPanel || d.panelPosition != item.terminalPosition) {
    d.panelByte = item.stripOrPanel;
    d.panelPosition = item.terminalPosition;
    WriteDeviceWorkRecord(common::kFieldStoreUnit, device, 1, 0, 0);
  }
}

// The arrangement graphic of the item: the type's or nominal's reference, else a symbol chosen
// for the item that its database still holds, else none.
void TakeArrangement(PlacedDeviceItem& item, int deviceType, int nominal, const char* maker) {
  const int devices = UnitNumber_From_ManufacturerName(nullptr, maker, kDeviceDataUnit, kDeviceDataKind);
  int16_t reference = 0;
  if (!MakerUnitAvailable(maker, devices)) {
    ReportMakerMissing(kMessageNoMakerDevices, maker, item.designation);
  } else {
    ReadDeviceArrangementRef(devices, deviceType, nominal, &reference);
  }
  item.referenceFromType = 0;
  memset(item.symbolName, 0, sizeof item.symbolName);
  if (reference > 0) {
    item.arrangement = reference;
    item.referenceFromType = 1;
    ArrangementRecord& r = common::CurrentArrangement();
    memset(r.dimensions, 0, sizeof r.dimensions);
    r.ipCode = 0;
    if (reference == kTypeGraphic) {
      ReadArrangementRecord(devices, 3, deviceType, 9);
    } else if (reference == kNominalGraphic) {
      ReadArrangementRecord(devices, 4, nominal, 7);
    } else {
      const int symbols = UnitNumber_From_ManufacturerName(nullptr, maker, kArrangementUnit, kArrangementKind);
      if (!MakerUnitAvailable(maker, symbols)) {
        ReportMakerMissing(kMessageNoMakerSymbols, maker, item.designation);
        item.width = item.height = item.depth = 0;
        item.ipClass = 0;
        return;
      }
      const int symbol = reference > kTypeGraphic && reference <= kTypeGraphic + kChosenSymbolLast
                             ? reference - kTypeGraphic
                             : reference;
      ReadArrangementRecord(symbols, 1, symbol, 2);
      DataBaseNameRead(symbols, 1, symbol, item.symbolName, static_cast<int>(sizeof item.symbolName));
      item.symbolName[sizeof item.symbolName - 1] = 0;
    }
    TakeArrangementRecord(item);
    return;
  }
  if (item.arrangement >= 1 && item.arrangement <= kChosenSymbolLast) {
    const int symbol = item.arrangement;
    item.arrangementMaker[sizeof item.arrangementMaker - 1] = 0;
    const int symbols =
        UnitNumber_From_ManufacturerName(nullptr, item.arrangementMaker, kArrangementUnit, kArrangementKind);
    int segments = 0;
    if (!MakerUnitAvailable(item.arrangementMaker, symbols) ||
        DataBaseGetSegmens(symbols, 1, symbol, &segments, nullptr, 0) < 0 || segments < 1) {
      item.arrangement = 0;
    } else {
      DataBaseNameRead(symbols, 1, symbol, item.symbolName, static_cast<int>(sizeof item.symbolName));
      item.symbolName[sizeof item.symbolName - 1] = 0;
      ReadArrangementRecord(symbols, 1, symbol, 2);
      TakeArrangementRecord(item);
      return;
    }
  }
  // No graphic: what came from one goes.
  item.arrangement = 0;
  memset(item.arrangementMaker, 0, sizeof item.arrangementMaker);
  item.depth = item.width = item.height = 0;
  item.ipClass = 0;
  item.dimensionsFromGraphic = 0;
  item.cabinetValue = 0;
  memset(item.cabinetValues, 0, sizeof item.cabinetValues);
}

// 640 for a placed part in another place or panel than its device says, or than the list's place.
void CheckPlacedParts(int place, const DeviceWorkRecord& d) {
  const std::string designation = Bounded(d.designation, sizeof d.designation);
  auto report = [&](int partPlace, int partPanel, int page, int column, int row) {
    if (partPlace == place && partPlace == d.placeNumber && partPanel == d.panelNumber) return;
    WriteErrorReportMessage(kMessagePartElsewhere, page, column, row);
    const std::string line = LinkModuleString(kTextDevicePlace) + PlacePanel(d.placeNumber, d.panelNumber) + " (" +
                             PlacePanel(partPlace, partPanel) + "!) -" + designation;
    WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
    if (partPlace != place) {
      const std::string second = LinkModuleString(kTextListPlace) + PlacePanel(place, 0);
      WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, second.c_str());
    }
  };
  for (const DevicePartRecord& p : common::CurrentParts().parts)
    if (p.state == 2) report(p.placeNumber, p.panelNumber, p.pageNumber, p.column, p.row);
  if (d.terminalPointCount > 0)
    for (const DeviceBoxPart& b : common::CurrentBoxes().boxes)
      if (b.state == 2) report(b.placeNumber, b.panelNumber, b.pageNumber, b.column, b.row);
}

// The project's device database: the project's ".All" folder (the field folder's parent).
std::string ProjectDeviceDataPath() {
  char folder[MAX_PATH] = {};
  GetFieldFolderPath(folder);
  std::string path = folder;
  const size_t slash = path.find_last_of('\\');
  path = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  return path + "Keszulek.Msf";
}

// The installation's data folder, where the common arrangement symbol database is.
std::string InstalledDataFolder() {
  const ApplDllVezMu* host = common::Module().host;
  const std::string root = host ? std::string(host->install_root, strnlen(host->install_root, sizeof host->install_root))
                                : std::string("C:\\");
  return root + "ZarvoWin32\\Data\\";
}

// The (place, device) pairs of the field's designation groups, with 651 for a designation used
// twice in one place (under GOST: in one panel). False when the run was stopped.
bool CollectDevicePairs(std::vector<DevicePlacePair>& pairs) {
  const common::DeviceModelState& model = common::Devices();
  ReadGroupIndexTable(common::kFieldStoreUnit);
  std::vector<int> groups;
  for (int i = 0; i < std::clamp(model.codeCount, 0, DESIGNATION_CODES); ++i)
    groups.push_back(model.codes[i].groupElement);
  const ApplDllVezMu* host = common::Module().host;
  const bool gost = host && (host->system_flags & kGostFlag);
  for (int group : groups) {
    if (!common::PageRunMayGoOn()) return false;
    ReadDeviceGroupItems(common::kFieldStoreUnit, group);
    const std::vector<DesignationGroupItem> items(
        model.group, model.group + std::clamp(model.groupCount, 0, DESIGNATION_GROUP_ITEMS));
    for (size_t i = 0; i < items.size(); ++i) {
      const DesignationGroupItem& a = items[i];
      if (a.device <= 0) continue;
      for (size_t j = i + 1; j < items.size(); ++j) {
        if (!common::PageRunMayGoOn()) return false;
        const DesignationGroupItem& b = items[j];
        if (b.device <= 0 || a.place != b.place) continue;
        if (strncmp(a.designation, b.designation, sizeof a.designation) != 0) continue;
        if (gost && a.panel != b.panel) continue;
        WriteErrorReportMessage(kMessageSameDesignation, -1, -1, -1);
        const std::string line = LinkModuleString(kTextSameDesignation) + Bounded(a.designation, sizeof a.designation);
        WriteErrorReportLine(REPORT_CONTINUATION_OF_LAST, line.c_str());
      }
      if (pairs.size() < static_cast<size_t>(kPairRoom))
        pairs.push_back({static_cast<int16_t>(a.place), static_cast<int16_t>(a.device)});
    }
  }
  return true;
}

}  // namespace

bool OpenPlaceAparatUnit() {
  using namespace common::fieldfiles;
  CloseListUnit(kPlaceAparatUnit);
  const int opened = OpenListUnitFile(kPlaceAparatUnit, "PlaceAparat");
  if (opened == -TABULON_ERROR_MISSING_FILE) {
    const std::string path = FieldListPath("PlaceAparat", ".Inf");
    if (DataBaseUnitNewOpen(kPlaceAparatUnit, path.c_str(), kPlaceAparatLevels) < 0) return false;
    if (DataBaseNameWrite(kPlaceAparatUnit, 0, 1, kPlaceAparatSignature) < 0) {
      DataBaseUnitClose(kPlaceAparatUnit);
      return false;
    }
    return true;
  }
  if (opened < 0) return false;
  const std::string signature = ReadUnitSignature(kPlaceAparatUnit, 40);
  if (signature == kPlaceAparatSignature) return true;
  if (signature != kPlaceAparatOldSignature || SetDataNewHiearc(kPlaceAparatUnit, kPlaceLevel, 255) < 0) {
    CloseListUnit(kPlaceAparatUnit);
    return false;
  }
  if (!CompactListUnit(kPlaceAparatUnit, "PlaceAparat", kWorkBlock, true))
    return IsDataBaseWrite(kPlaceAparatUnit) != 0;  // a failed compression goes on with the old form
  if (DataBaseNameWrite(kPlaceAparatUnit, 0, 1, kPlaceAparatSignature) < 0) {
    CloseListUnit(kPlaceAparatUnit);
    return false;
  }
  return true;
}

int UpdatePlacedDeviceItem(int device, int deviceType, int nominal, int terminalType, int panel, const char* designation,
                           const char* typeName, const char* dataText, const char* deviceText, int constructionState,
                           int cablable, const char* maker) {
  PlacedDeviceBuffer& list = common::PlacedDevices();
  int count = std::clamp<int>(list.count, 0, kListRoom);
  int k = -1;
  for (int i = 1; i < count; ++i)
    if (list.items[i].device == device) {
      k = i;
      break;
    }
  const bool added = k < 0;
  if (added) {
    if (count >= kListRoom) {
      RemoveUnmetItems(list);
      count = list.count;
    }
    if (count >= kListRoom) {
      WriteErrorReportMessage(kMessageListFull, -1, -1, -1);
      return 1;
    }
    k = std::max(count, 1);
    memset(&list.items[k], 0, sizeof list.items[k]);
    list.items[k].device = static_cast<int16_t>(device);
    list.items[k].stripOrPanel = static_cast<uint8_t>(panel);
    list.items[k].terminalPosition = -1;
    list.count = static_cast<int16_t>(k + 1);
  }
  PlacedDeviceItem& item = list.items[k];
  if (terminalType == 1) {
    PlaceTerminalDevice(device, item, added, panel);
  } else if (terminalType == 0) {
    item.terminalPosition = -1;
    item.stripOrPanel = static_cast<uint8_t>(panel);
  }
  item.state = kMet;
  item.deviceType = static_cast<int16_t>(deviceType);
  item.nominal = static_cast<int16_t>(nominal);
  PutText(item.designation, sizeof item.designation, designation, 17);
  PutText(item.typeName, sizeof item.typeName, typeName, 37);
  PutText(item.dataText, sizeof item.dataText, dataText, 63);
  item.constructionState = static_cast<uint8_t>(constructionState);
  item.cablable = static_cast<uint8_t>(cablable);
  char makerName[33] = {};
  if (maker) memcpy(makerName, maker, strnlen(maker, sizeof makerName - 1));
  memcpy(item.maker, makerName, sizeof item.maker);
  memset(item.symbolName, 0, sizeof item.symbolName);
  PutText(item.text, sizeof item.text, deviceText, 31);
  TakeArrangement(item, deviceType, nominal, makerName);
  common::ListFiles().placedChanged = true;
  return 0;
}

void CollectPlacedDevices() {
  const std::string devices = ProjectDeviceDataPath();
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (DataBaseUnitOpen(kDeviceDataUnit, devices.c_str(), 0) < 0) return;
  DataBaseSetNoError(TABULON_ERROR_MISSING_FILE);
  if (OpenMasterDataFile(kArrangementUnit, InstalledDataFolder().c_str(), MASTERDATA_ARRANGEMENT_SYMBOLS, "Elrendez",
                         common::kArrangementSymbolSignature, 0) < 0) {
    CloseDataBaseUnitQuiet(kDeviceDataUnit);
    return;
  }
  struct Units {
    ~Units() {
      CloseDataBaseUnitQuiet(kArrangementUnit);
      CloseDataBaseUnitQuiet(kDeviceDataUnit);
    }
  } units;
  std::vector<DevicePlacePair> pairs;
  if (!CollectDevicePairs(pairs)) return;

  PlacedDeviceBuffer& list = common::PlacedDevices();
  const common::PlanDataState& plan = common::PlanData();
  for (int a = 1; a <= plan.placeCount && plan.places; ++a) {
    const MountingPlaceRecord& place = plan.places[a - 1];
    if (place.place_number <= 0) continue;
    if (!common::PageRunMayGoOn()) return;
    list.count = 0;
    if (place.planned_flag == 0) continue;
    LoadPlacedDevices(a, 0, kPlaceListSegment);
    for (int i = 1; i < list.count; ++i) list.items[i].state = kNotMet;
    for (const DevicePlacePair& pair : pairs) {
      if (pair.place != a) continue;
      if (ReadDeviceWorkRecord(common::kFieldStoreUnit, pair.device, 1, 1) < 0) {
        WriteErrorReportMessage(kMessageDeviceUnreadable, -1, -1, -1);
        continue;
      }
      const DeviceWorkRecord& d = common::CurrentDevice();
      const std::string designation = Bounded(d.designation, sizeof d.designation);
      const std::string typeName = Bounded(d.typeName, sizeof d.typeName);
      const std::string dataText = Bounded(d.nominalText, sizeof d.nominalText);
      const std::string text = Bounded(d.deviceName, sizeof d.deviceName);
      const std::string maker = Bounded(d.typeSource, sizeof d.typeSource);
      if (UpdatePlacedDeviceItem(pair.device, d.typeReference, d.nominalReference, d.flags[1], d.panelNumber,
                                 designation.c_str(), typeName.c_str(), dataText.c_str(), text.c_str(), d.flags[3],
                                 d.flags[0], maker.c_str()) == 1)
        break;
      CheckPlacedParts(a, common::CurrentDevice());
    }
    RemoveUnmetItems(list);
    common::ListFiles().placedChanged = true;
    for (int i = 1; i < list.count; ++i) list.items[i].state = kNotMet;
    SavePlacedDevices(a, kPlaceListSegment);
  }
}

void CollectDevicesPerPlace(int pageCount) {
  SetProgressMessageText(AnalysisText('M', 188));
  if (!OpenPlaceAparatUnit()) {
    UnitFailure();
    return;
  }
  {
    const common::DeviceTableReadScope devices(DeviceReadsNarrowed());  // only their records written back
    CollectPlacedDevices();
  }
  common::fieldfiles::CompactListUnit(kPlaceAparatUnit, "PlaceAparat", kWorkBlock, false);
  common::fieldfiles::CloseListUnit(kPlaceAparatUnit);
  StepPageProgressBar(pageCount);
}

}  // namespace analyra
