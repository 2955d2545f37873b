// The devices of the plan against the device databases their types were chosen from: the
// project's own ("Keszulek.Msf" on unit 2) for a type without a maker, else the maker's certified
// device database (kind 5). A device and each of its sub-devices are compared on their own: the
// type and nominal data, the connection options and counts, the parts against their symbols'
// frames and the type's symbol points, and the terminal points against the type's box points.
// The only repair: the main device's three attributes are taken from its type's device name.
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <hubrix/qualified.h>
#include <tabulon.h>

#include "checks/check_run.h"
#include "checks/database_checks.h"
#include "common/base/module_state.h"
#include "common/devices/device_checks.h"
#include "common/devices/device_model.h"
#include "common/masterdata/connect_points.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/name_lists.h"
#include "common/masterdata/symbol_graphics.h"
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

constexpr int kDeviceMakerKind = 5;
constexpr int kDeviceCheckProgressText = 436;
constexpr int kDeviceElementText = 437;
constexpr int kDeviceWithDifference = 654;
constexpr int kNominalItemBytes = 69;
constexpr int kNominalListBytes = 8919;
constexpr int kNominalListItems = 128;
constexpr int kNominalTagBytes = 18;
constexpr int kTypeAttributeSegment = 2;
constexpr int kTypeOptionsSegment = 12;
constexpr int kTypeOptionsFlagByte = 6;

// What one device check compares: the main device (sub -1) or one of its sub-devices.
struct DeviceCheckSubject {
  int sub = -1;
  int type = 0;
  std::string typeName;
  int nominal = 0;
  std::string nominalText;
  std::string maker;
  int version = 0;
  int flags = 0;
  int partCount = 0;
  int pointCount = 0;
  int firstPart = 0;
  int firstPoint = 0;
};

// The device being checked: its number, and whether its header and position line are still due.
struct DeviceCheckState {
  int device = 0;
  bool headerArmed = false;
  bool positionArmed = false;
};

DeviceCheckState& DeviceCheck() {
  static DeviceCheckState state;
  return state;
}

std::string DeviceCheckText(const char* bytes, size_t size) { return std::string(bytes, strnlen(bytes, size)); }

void DeviceVersionLine(const std::string& line) { WriteErrorReportLine(REPORT_CONTINUATION, line.c_str()); }

std::string DeviceCheckModuleText(int id) { return SearchModuleText(id, ""); }

std::string VersionsDeviceLabel() { return AnalysisText('H', 158); }
std::string VersionsTypeLabel() { return SearchCentralText(163, "T\xedpus"); }
std::string VersionsDataLabel() { return AnalysisText('H', 194); }

// The three nominal values of a text: the first, and the second and third behind "; " when they
// are not "?".
std::string VersionsNominalValues(const char* text, bool withFirst) {
  char v1[NOMINAL_VALUE_BYTES], v2[NOMINAL_VALUE_BYTES], v3[NOMINAL_VALUE_BYTES];
  SplitNominalValues(text, v1, v2, v3);
  std::string out = withFirst ? std::string(v1) : std::string();
  for (const char* v : {v2, v3})
    if (v[0] && strcmp(v, "?") != 0) out += std::string("; ") + v;
  return out;
}

DeviceCheckSubject MainDeviceSubject() {
  const DeviceWorkRecord& w = common::CurrentDevice();
  DeviceCheckSubject s;
  s.type = w.typeReference;
  s.typeName = DeviceCheckText(w.typeName, sizeof w.typeName);
  s.nominal = w.nominalReference;
  s.nominalText = DeviceCheckText(w.nominalText, sizeof w.nominalText);
  ManufacturerRef maker;
  memcpy(&maker, w.typeSource, sizeof maker);
  s.maker = DeviceCheckText(maker.name, sizeof maker.name);
  s.version = maker.version;
  s.flags = w.useMode;
  // With a typed first sub-device the device's own counts are kept apart from the totals.
  const bool subs = w.subTypeReferences[0] > 0;
  s.partCount = subs ? w.subFirstPart : w.symbolPartCount;
  s.pointCount = subs ? w.subFirstPoint : w.terminalPointCount;
  return s;
}

DeviceCheckSubject SubDeviceSubject(int sub, int firstPart, int firstPoint) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  DeviceCheckSubject s;
  s.sub = sub;
  s.type = w.subTypeReferences[sub];
  s.typeName = DeviceCheckText(w.subTypeNames[sub], sizeof w.subTypeNames[sub]);
  s.nominal = w.subSecondReferences[sub];
  s.nominalText = DeviceCheckText(w.subNominalTexts[sub], sizeof w.subNominalTexts[sub]);
  ManufacturerRef maker;
  memcpy(&maker, w.subTypeSources[sub], sizeof maker);
  s.maker = DeviceCheckText(maker.name, sizeof maker.name);
  s.version = maker.version;
  s.flags = w.subUseModes[sub];
  s.partCount = w.subPartCounts[sub];
  s.pointCount = w.subPointCounts[sub];
  s.firstPart = firstPart;
  s.firstPoint = firstPoint;
  return s;
}

// The database a subject's type comes from: unit 2, or the maker's (its used flag set). -1 when
// the maker's cannot be opened (562 written); an older maker database is reported with 563.
int DeviceDataBaseOf(const DeviceCheckSubject& s, UsedMakers& makers) {
  if (s.maker.empty()) return kDeviceDataBaseUnit;
  const int unit = OpenQualifiedDataBase_Manufacturer(nullptr, kDeviceMakerKind, s.maker.c_str(), 1);
  if (unit < kFirstMakerUnit || unit > kLastMakerUnit) {
    WriteErrorReportMessage(562, -1, 0, 0);
    if (s.sub < 0) DeviceVersionLine(SearchCentralText(252, ""));
    WriteDeviceDescription(s.sub);
    return -1;
  }
  const int version = GetOpenedQualifiedDataBase_Manufacturer(nullptr, kDeviceMakerKind, s.maker.c_str());
  if (version < s.version) {
    WriteErrorReportMessage(563, -1, 0, 0);
    if (s.sub < 0) DeviceVersionLine(SearchCentralText(252, ""));
    WriteDeviceDescription(s.sub);
    DeviceVersionLine(DeviceCheckModuleText(564));
    char line[160];
    snprintf(line, sizeof line, "   -K\xe9sz\xfcl\xe9k megad\xe1skori verzi\xf3: %i <---> K\xe9sz\xfcl\xe9k adatb\xe1zis verzi\xf3= %i",
             s.version, version);
    DeviceVersionLine(line);
  }
  const int slot = GetQualifiedDataBase_Manufacturer_ListaNumber(nullptr, kDeviceMakerKind, s.maker.c_str());
  if (slot >= 0 && slot < kMakerSlots) makers.used[slot] = 1;
  return unit;
}

void ArmDeviceCheck() {
  DeviceCheck().headerArmed = true;
  DeviceCheck().positionArmed = true;
}

// A finding of the type and nominal check: its text (with the database's value behind it), then
// the element it concerns.
int DeviceElementFinding(int sub, int textId, const std::string& label, const std::string& value, int element) {
  ReportDeviceProblemOnce(sub);
  std::string line = DeviceCheckModuleText(textId);
  if (!label.empty()) line += "-> " + label + ": " + value;
  DeviceVersionLine(line);
  char tail[32];
  snprintf(tail, sizeof tail, " [%5i.]", element);
  DeviceVersionLine(" -" + DeviceCheckModuleText(kDeviceElementText) + tail);
  return 1;
}

bool DeviceElementHasSegments(int unit, int level, int element) {
  int count = 0;
  return element >= 1 && DataBaseGetSegmens(unit, level, element, &count, nullptr, 0) >= 0 && count > 0;
}

// The main device's attributes against those of its type's device name: the differences listed,
// and the database's block taken into the device record.
void CheckDeviceAttributes(int unit, int type) {
  int16_t element = 0;
  int length = 0;
  if (DataBaseSegmensRead(unit, 3, type, kTypeAttributeSegment, &element, sizeof element, &length) < 0 || element <= 0)
    return;
  ClearAttributeTexts();
  ReadAttributeTexts(unit, element);
  const AttributeTexts& base = common::ElementRecords().attributes;
  DeviceWorkRecord& w = common::CurrentDevice();
  bool differs = false;
  for (int k = 0; k < 3; ++k) differs = differs || strncmp(w.attributeTexts[k], base.texts[k], 21) != 0;
  if (!differs) return;
  WriteDeviceDescription(-1);
  DeviceVersionLine("   -A k\xe9sz\xfcl\xe9k jellemz\xf5je elt\xe9r az adatb\xe1zisban megadott\xf3l:");
  auto isSet = [](const char* t) { return t[0] != 0 && strcmp(t, "?") != 0; };
  for (int k = 0; k < 3; ++k) {
    const std::string own = DeviceCheckText(w.attributeTexts[k], 21);
    const std::string theirs = DeviceCheckText(base.texts[k], 21);
    if (!isSet(own.c_str()) && !isSet(theirs.c_str())) continue;
    char line[120];
    snprintf(line, sizeof line, "      Jellemz\xf5 %i: %s  <-> %s:", k + 1, own.c_str(), theirs.c_str());
    DeviceVersionLine(line);
  }
  memcpy(w.attributeTexts, base.texts, sizeof w.attributeTexts);
  WriteDeviceWorkRecord(common::Stores().fieldUnit, DeviceCheck().device, 1, 0, 0);
}

void DeviceOptionFinding(int sub, int textId) {
  ReportDeviceProblemOnce(sub);
  DeviceVersionLine(DeviceCheckModuleText(textId));
}

// The one-kind-of-points option: the text that says which kind the device keeps.
int DeviceOneKindText(int flags) { return (flags & 2) ? 823 : (flags & 4) ? 824 : 825; }

// The device check of the main device or a sub-device against the database on `unit`.
void CheckDeviceSubject(const DeviceCheckSubject& s, int unit) {
  if (CheckDeviceTypeAndNominal(s.sub, s.type, s.typeName.c_str(), s.nominal, s.nominalText.c_str(), unit) == 1) return;
  if (s.sub < 0) CheckDeviceAttributes(unit, s.type);
  ReadDeviceSymbolConnectPoints(unit, s.type);
  ReadDeviceBoxConnectPoints(unit, s.type);
  int symbols = common::DeviceConnectPoints().count;
  int boxes = common::BoxConnectPoints().count;
  if (symbols < 1 || boxes < 1) {
    if (s.flags & 1) DeviceOptionFinding(s.sub, DeviceOneKindText(s.flags));
  } else {
    uint8_t options[DEVICE_TYPE_OPTIONS_BYTES] = {};
    ReadDeviceTypeOptions(unit, 3, s.type, kTypeOptionsSegment, options);
    if (options[kTypeOptionsFlagByte] & 1) {
      if (!(s.flags & 1))
        DeviceOptionFinding(s.sub, 822);
      else if (s.flags & 2)
        boxes = 0;
      else if (s.flags & 4)
        symbols = 0;
      else
        DeviceOptionFinding(s.sub, 820);
    } else if (s.flags & 1) {
      DeviceOptionFinding(s.sub, DeviceOneKindText(s.flags));
    }
  }
  bool countsAgree = true;
  char line[200];
  if (s.partCount != symbols) {
    ReportDeviceProblemOnce(s.sub);
    snprintf(line, sizeof line, DeviceCheckModuleText(659).c_str(), s.partCount, symbols);
    DeviceVersionLine(line);
    countsAgree = false;
  }
  if (s.pointCount != boxes) {
    ReportDeviceProblemOnce(s.sub);
    snprintf(line, sizeof line, DeviceCheckModuleText(660).c_str(), s.pointCount, boxes);
    DeviceVersionLine(line);
    countsAgree = false;
  }
  if (!countsAgree) return;
  CheckDevicePartGeometry(1, s.sub, s.firstPart, s.firstPart + s.partCount);
  CheckDeviceTerminalPoints(s.sub, s.firstPoint, s.firstPoint + s.pointCount);
}

// One device read with its parts and box table: the main device, then its typed sub-devices with
// their parts and points behind the main device's own, in sub-device order.
void CheckOneDeviceVersion(UsedMakers& makers) {
  const DeviceCheckSubject main = MainDeviceSubject();
  if (main.type > 0) {
    ArmDeviceCheck();
    const int unit = DeviceDataBaseOf(main, makers);
    if (unit >= 0) CheckDeviceSubject(main, unit);
  } else {
    ArmDeviceCheck();
    CheckDevicePartGeometry(0, -1, 0, main.partCount);
    return;
  }
  int firstPart = main.partCount;
  int firstPoint = main.pointCount;
  for (int sub = 0; sub < DEVICE_SUB_DEVICES; ++sub) {
    if (common::CurrentDevice().subTypeReferences[sub] <= 0) continue;
    const DeviceCheckSubject s = SubDeviceSubject(sub, firstPart, firstPoint);
    firstPart += std::max(0, s.partCount);
    firstPoint += std::max(0, s.pointCount);
    ArmDeviceCheck();
    const int unit = DeviceDataBaseOf(s, makers);
    if (unit >= 0) CheckDeviceSubject(s, unit);
  }
}

// The rotation's variant of a frame (0, 90, 180 degrees; any other 270).
int DeviceFrameVariant(int rotation) { return rotation >= 0 && rotation <= 2 ? rotation : 3; }

}  // namespace

void ReportDeviceProblemOnce(int sub) {
  DeviceCheckState& c = DeviceCheck();
  if (!c.headerArmed) return;
  WriteErrorReportMessage(kDeviceWithDifference, -1, 0, 0);
  WriteDeviceDescription(sub);
  c.headerArmed = false;
}

void WriteDeviceDescription(int sub) {
  const DeviceWorkRecord& w = common::CurrentDevice();
  const bool isSub = sub >= 0 && sub < DEVICE_SUB_DEVICES;
  const DeviceCheckSubject s = isSub ? SubDeviceSubject(sub, 0, 0) : MainDeviceSubject();
  WriteDataBaseLine(s.maker.c_str());
  char field[64] = {};
  AppendFieldDesignation(field, w.placeNumber - 1, 1);
  char place[64] = {};
  MakePlacePanelName(1, w.placeNumber, w.panelNumber, place);
  std::string line = VersionsDeviceLabel() + ": " + field + place + "-" + DeviceCheckText(w.designation, sizeof w.designation);
  if (isSub) {
    const std::string text = DeviceCheckText(w.subPrefixes[sub], sizeof w.subPrefixes[sub]);
    if (!text.empty()) line += "/" + text;
    line += std::string(static_cast<size_t>(sub + 1), '*');
  }
  DeviceVersionLine(line);
  line = "   " + VersionsTypeLabel() + ": " + s.typeName;
  if (s.nominal > 0) line += "; " + VersionsDataLabel() + ": " + VersionsNominalValues(s.nominalText.c_str(), true);
  DeviceVersionLine(line);
}

void WriteDevicePartPosition(int part) {
  DeviceCheckState& c = DeviceCheck();
  if (!c.positionArmed || part < 0 || part >= DEVICE_SYMBOL_PARTS) return;
  const DevicePartRecord& p = common::CurrentParts().parts[part];
  if (p.pageNumber > 0) {
    const ProjectSettingsRecord* settings = common::Module().settings;
    const int field = settings ? settings->current_field : 0;
    const std::string line = "   -Poz\xed" "ci\xf3: " + LinkPosition(field, p.pageNumber, p.column, p.row);
    WriteErrorReportCellRef(line.c_str(), 1, field, p.pageNumber, p.column, p.row);
  }
  c.positionArmed = false;
}

int CheckDeviceTypeAndNominal(int sub, int type, const char* typeName, int nominal, const char* nominalText, int unit) {
  ArmDeviceCheck();
  if (!DeviceElementHasSegments(unit, 3, type)) return DeviceElementFinding(sub, 655, "", "", type);
  char name[38] = {};
  if (DataBaseNameRead(unit, 3, type, name, 37) < 0) return DeviceElementFinding(sub, 740, "", "", type);
  name[37] = 0;
  if (strncmp(name, typeName ? typeName : "", 37) != 0)
    return DeviceElementFinding(sub, 656, VersionsTypeLabel(), name, type);
  if (nominal < 1) return 0;
  if (!DeviceElementHasSegments(unit, 4, nominal)) return DeviceElementFinding(sub, 657, "", "", nominal);
  char values[64] = {};
  if (DataBaseNameRead(unit, 4, nominal, values, 63) < 0) return DeviceElementFinding(sub, 741, "", "", nominal);
  values[63] = 0;
  if (strncmp(values, nominalText ? nominalText : "", 63) != 0)
    return DeviceElementFinding(sub, 658, VersionsDataLabel(), VersionsNominalValues(values, true), nominal);
  std::vector<uint8_t> list(kNominalListBytes, 0);
  int count = 0;
  if (DataNameListBE_Version(unit, 3, kNominalListBytes, kNominalItemBytes, kNominalListItems, list.data(), type, &count,
                             "NominalList_V10.0", kNominalTagBytes) >= 0) {
    count = std::clamp(count, 0, kNominalListItems);
    for (int i = 0; i < count; ++i) {
      int16_t element = 0;
      memcpy(&element, list.data() + kNominalTagBytes + i * kNominalItemBytes, sizeof element);
      if (element == nominal) return 0;
    }
  }
  ReportDeviceProblemOnce(sub);
  DeviceVersionLine(DeviceCheckModuleText(809));
  char line[200];
  snprintf(line, sizeof line, "   %s:%s%s [%i.]", VersionsTypeLabel().c_str(), typeName ? typeName : "",
           DeviceCheckModuleText(kDeviceElementText).c_str(), type);
  DeviceVersionLine(line);
  char v1[NOMINAL_VALUE_BYTES], v2[NOMINAL_VALUE_BYTES], v3[NOMINAL_VALUE_BYTES];
  SplitNominalValues(nominalText, v1, v2, v3);
  snprintf(line, sizeof line, DeviceCheckModuleText(549).c_str(), v1, v2, v3, nominal);
  DeviceVersionLine(line);
  return 1;
}

void CheckDevicePartGeometry(int withNames, int sub, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, DEVICE_SYMBOL_PARTS);
  const DeviceConnectPointList& typePoints = common::DeviceConnectPoints();
  char line[200];
  for (int part = first; part < end; ++part) {
    const DevicePartRecord& p = common::CurrentParts().parts[part];
    if (p.state <= 0 || p.symbolNumber <= 0) continue;
    if (LoadSymbolFrame(common::kCircuitSymbolUnit, p.symbolNumber) != 0) continue;
    const SymbolFrameRecord& frame = common::FrameWorkRecord();
    const int n = part - first + 1;
    auto finding = [&](const char* text) {
      ReportDeviceProblemOnce(sub);
      WriteDevicePartPosition(part);
      DeviceVersionLine(text);
    };
    const int v = DeviceFrameVariant(p.rotation);
    if (p.terminalCount != frame.connectPointCount) {
      snprintf(line, sizeof line, DeviceCheckModuleText(665).c_str(), n, p.terminalCount, frame.connectPointCount);
      finding(line);
    }
    const float corners[4] = {frame.frame.left[v], frame.frame.lower[v], frame.frame.right[v], frame.frame.upper[v]};
    if (!(p.rect[0] == corners[0] && p.rect[1] == corners[1] && p.rect[2] == corners[2] && p.rect[3] == corners[3])) {
      snprintf(line, sizeof line, DeviceCheckModuleText(666).c_str(), n, v * 90);
      finding(line);
      snprintf(line, sizeof line, "  (%6.2f, %6.2f) - (%6.2f, %6.2f) -> (%6.2f, %6.2f) - (%6.2f, %6.2f)", p.rect[0],
               p.rect[1], p.rect[2], p.rect[3], corners[0], corners[1], corners[2], corners[3]);
      DeviceVersionLine(line);
    }
    const int points = std::clamp<int>(p.terminalCount, 0, DEVICE_PART_TERMINALS);
    const int item = part - first;
    for (int k = 0; k < points; ++k) {
      const DeviceTerminal& t = p.terminals[k];
      const float x = frame.connectPoints[k].position[v][0], y = frame.connectPoints[k].position[v][1];
      if (t.x != x || t.y != y) {
        snprintf(line, sizeof line, DeviceCheckModuleText(667).c_str(), n, k + 1, v * 90);
        finding(line);
        snprintf(line, sizeof line, "  (%6.2f, %6.2f) -> (%6.2f, %6.2f)", t.x, t.y, x, y);
        DeviceVersionLine(line);
      }
      if (!withNames || item >= std::clamp<int>(typePoints.count, 0, DEVICE_CONNECT_POINTS_MAX)) continue;
      const std::string own = DeviceCheckText(t.name, sizeof t.name);
      const std::string theirs = DeviceCheckText(typePoints.items[item].points[k].name, 9);
      if (own != theirs) {
        snprintf(line, sizeof line, DeviceCheckModuleText(668).c_str(), n, k + 1, own.c_str(), theirs.c_str());
        finding(line);
      }
    }
  }
}

void CheckDeviceTerminalPoints(int sub, int first, int end) {
  first = std::max(first, 0);
  end = std::min(end, DEVICE_TERMINAL_POINTS);
  const BoxConnectPointList& box = common::BoxConnectPoints();
  const int listed = std::clamp<int>(box.count, 0, BOX_CONNECT_POINTS_MAX);
  char line[300];
  for (int i = first; i < end; ++i) {
    const int d = i - first + 1;
    if (d > listed) break;
    const DeviceTerminalPoint& own = common::CurrentBoxes().points[i];
    const BoxConnectPoint& theirs = box.items[d - 1];
    const std::string ownName = DeviceCheckText(own.name, sizeof own.name);
    const std::string ownText = DeviceCheckText(own.description, sizeof own.description);
    const std::string baseName = DeviceCheckText(theirs.name, sizeof theirs.name);
    const std::string baseText = DeviceCheckText(theirs.text, sizeof theirs.text);
    int textId = 0;
    if (ownName != baseName)
      textId = 663;
    else if (ownText != baseText)
      textId = 664;
    if (!textId) continue;
    ReportDeviceProblemOnce(sub);
    snprintf(line, sizeof line, DeviceCheckModuleText(textId).c_str(), d, ownName.c_str(), ownText.c_str(),
             baseName.c_str(), baseText.c_str());
    DeviceVersionLine(line);
  }
}

void CheckPlanDevices() {
  SetProgressMessageText(DeviceCheckModuleText(kDeviceCheckProgressText).c_str());
  if (HWND progress = common::PageRun().progress) SetDlgItemTextA(progress, common::kProgressPageItem, "-");
  if (OpenMasterDataFile(kDeviceDataBaseUnit, common::MasterDataFolder(), MASTERDATA_DEVICES, "Keszulek",
                         common::kDeviceSignature, 0) < 0)
    return;
  UsedMakers makers;
  const int unit = common::Stores().fieldUnit;
  const bool done = ForEachCheckDevice(
      [unit, &makers](CheckDeviceGroup&, DesignationGroupItem& item) {
        if (ReadDeviceWorkRecord(unit, item.device, 1, 1) < 0) return;
        DeviceCheck().device = item.device;
        if (common::PageRunTextsOn()) SetProgressItemText(CheckDeviceLine(common::CurrentDevice()).c_str());
        CheckOneDeviceVersion(makers);
      },
      [](CheckDeviceGroup&) { StepPageProgressBar(1); });
  if (!done) {
    CloseDataBaseUnitQuiet(kDeviceDataBaseUnit);
    return;
  }
  CheckMakerQualifiedVersions(makers, kDeviceMakerKind);
  CloseDataBaseUnitQuiet(kDeviceDataBaseUnit);
}

}  // namespace analyra
