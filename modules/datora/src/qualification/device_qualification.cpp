// Device qualification: candidates, caches, states and the replacement run (see
// device_qualification.h).
#include "qualification/device_qualification.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include <hubrix/messages.h>
#include <tabulon.h>

#include "common/base/user_ini.h"
#include "common/devices/device_model.h"
#include "common/base/module_state.h"
#include "common/masterdata/device_name_data.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/masterdata_files.h"
#include "common/masterdata/masterdata_writers.h"
#include "common/masterdata/symbol_frames.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_runs.h"
#include "common/project/project_paths.h"
#include "common/project/project_store.h"
#include "devices/check_runs.h"
#include "devices/device_tree.h"
#include "devices/worker_dialog.h"
#include "libs/datascope/data_scope.h"
#include "qualification/symbol_matching.h"
#include "records/project_settings_record.h"
#include "records/system_state_block.h"
#include "shell/datora_state.h"
#include "shell/master_stores.h"

namespace datora {

namespace {

constexpr char kSettingsSection[] = "DeviceQualification";
constexpr int kSymbolLevel = 1;
constexpr int kDrawingSegment = 1;
constexpr int kDeviceTypeLevel = 3;
constexpr int kFieldSteps = 300;
constexpr int kCommonField = 254;  // index of field 255, the common plans

DeviceQualificationState& Q() { return DeviceQualification(); }

bool OwnNumber(int s) { return s >= 1 && s <= kCertifiedOffset; }
bool CertifiedNumber(int s) { return s > kCertifiedOffset && s <= 2 * kCertifiedOffset; }

void CopyText(char* to, size_t size, const char* from, size_t fromSize) {
  memset(to, 0, size);
  memcpy(to, from, std::min(size - 1, strnlen(from, fromSize)));
}

// The frame of a number found in the cache or read and appended; its position, -1 for none.
int FramePosition(std::vector<FrameCacheEntry>& frames, int unit, int number) {
  if (number <= 0) return -1;
  for (size_t i = 0; i < frames.size(); ++i)
    if (frames[i].number == number) return static_cast<int>(i);
  FrameCacheEntry entry;
  entry.number = static_cast<int16_t>(number);
  common::FillDefaultSymbolFrame(&entry.frame);
  ReadSymbolFrameRecord(unit, number, &entry.frame);
  frames.push_back(entry);
  return static_cast<int>(frames.size() - 1);
}

// The drawing and frame of symbol `number` of the unit into the list; its position.
int LoadDrawing(std::vector<SymbolDrawingEntry>& drawings, std::vector<FrameCacheEntry>& frames, int unit, int number) {
  SymbolDrawingEntry d;
  d.symbolNumber = static_cast<int16_t>(number);
  int frame = -1;
  GetSymbolFrameNumber(unit, number, &frame);
  d.frameNumber = static_cast<int16_t>(frame);
  d.framePosition = static_cast<int16_t>(FramePosition(frames, unit, frame));
  d.drawing.assign(SYMBOL_GRAPHICS_BYTES, 0);
  int length = 0;
  ++Q().drawingReads;
  if (DataBaseSegmensRead(unit, kSymbolLevel, number, kDrawingSegment, d.drawing.data(), SYMBOL_GRAPHICS_BYTES, &length) < 0)
    length = 0;
  d.length = std::max(0, std::min(length, SYMBOL_GRAPHICS_BYTES));
  d.drawing.resize(static_cast<size_t>(d.length));
  d.drawing.shrink_to_fit();
  drawings.push_back(std::move(d));
  return static_cast<int>(drawings.size() - 1);
}

void LoadCertified(int c) {
  DeviceQualificationState& q = Q();
  if (!OwnNumber(c) || q.drawingIndex[kCertifiedOffset + c] >= 0) return;
  q.drawingIndex[kCertifiedOffset + c] = LoadDrawing(q.certifiedDrawings, q.certifiedFrames, q.certifiedUnit, c);
}

bool CertifiedLoaded(int c) {
  const DeviceQualificationState& q = Q();
  return OwnNumber(c) && q.drawingIndex[kCertifiedOffset + c] >= 0;
}

}  // namespace

void DeviceQualificationState::ClearCaches() {
  candidates.clear();
  masterFrames.clear();
  certifiedFrames.clear();
  masterDrawings.clear();
  certifiedDrawings.clear();
  for (int32_t& i : drawingIndex) i = -1;
  for (CircuitAssignment& c : circuit) c = CircuitAssignment();
  for (SingleLineAssignment& s : singleLine) s = SingleLineAssignment();
  replaceableCount = repeatCount = 0;
  currentRow = -1;
  listBuilt = false;
  drawingReads = assignmentReads = 0;
}

DeviceQualificationState& DeviceQualification() {
  static DeviceQualificationState state;
  return state;
}

DeviceQualificationSettingsState& DeviceQualificationPlace() {
  static DeviceQualificationSettingsState state;
  return state;
}

void LoadDeviceQualificationSettings() {
  DeviceQualificationSettingsState& s = DeviceQualificationPlace();
  if (s.read) return;
  s.read = true;
  const int maxX = GetSystemMetrics(SM_CXMAXTRACK), maxY = GetSystemMetrics(SM_CYMAXTRACK);
  DeviceQualificationSettings& c = s.current;
  DeviceQualificationSettings& l = s.loaded;
  ReadUserIniInt(kSettingsSection, "Point.X", &c.x, &l.x, -16384, maxX);
  ReadUserIniInt(kSettingsSection, "Point.Y", &c.y, &l.y, -16384, maxY);
  ReadUserIniInt(kSettingsSection, "Size.X", &c.width, &l.width, -16384, maxX);
  ReadUserIniInt(kSettingsSection, "Size.Y", &c.height, &l.height, -16384, maxY);
  if (c.width < 0) c.width = l.width = -16384;
  if (c.height < 0) c.height = l.height = -16384;
  ReadUserIniInt(kSettingsSection, "Message", &c.messages, &l.messages, 0, 1);
  ReadUserIniInt(kSettingsSection, "Graphics", &c.graphics, &l.graphics, 0, 1);
}

void SaveDeviceQualificationSettings() {
  DeviceQualificationSettingsState& s = DeviceQualificationPlace();
  const DeviceQualificationSettings& c = s.current;
  const DeviceQualificationSettings& l = s.loaded;
  WriteUserIniInt(kSettingsSection, "Point.X", l.x, c.x);
  WriteUserIniInt(kSettingsSection, "Point.Y", l.y, c.y);
  WriteUserIniInt(kSettingsSection, "Size.X", l.width, c.width);
  WriteUserIniInt(kSettingsSection, "Size.Y", l.height, c.height);
  WriteUserIniInt(kSettingsSection, "Message", l.messages, c.messages);
  WriteUserIniInt(kSettingsSection, "Graphics", l.graphics, c.graphics);
  s.loaded = s.current;
}

int IsCertifiedFrameIncompatible(const SymbolFrameRecord& frame, int certifiedUnit, int certifiedSymbol) {
  int number = -1;
  GetSymbolFrameNumber(certifiedUnit, certifiedSymbol, &number);
  SymbolFrameRecord certified;
  common::FillDefaultSymbolFrame(&certified);
  ReadSymbolFrameRecord(certifiedUnit, number, &certified);
  return CompareSymbolFrames(frame, certified) < kFrameCandidateScore ? 1 : 0;
}

int ResolveSymbolAssignment(int unit, int kind, int symbol, const SymbolFrameRecord& frame, int certifiedUnit) {
  if (unit <= 0 || (kind != 1 && kind != 2) || !OwnNumber(symbol)) return 1;
  CircuitAssignment& entry = Q().circuit[symbol];
  if (entry.lookedUp) return 1;
  SymbolAssignment stored = {};
  ++Q().assignmentReads;
  if (ReadSymbolAssignmentRecord(unit, kind, symbol, &stored) != 0) return 1;
  entry.lookedUp = true;
  int c = stored.number;
  if (c <= 0) return 0;
  if (c > kCertifiedOffset) c -= kCertifiedOffset;
  if (IsCertifiedFrameIncompatible(frame, certifiedUnit, c)) return 1;
  entry.certified = static_cast<int16_t>(c);
  return 0;
}

void LoadSymbolDrawings(int s) {
  DeviceQualificationState& q = Q();
  if (OwnNumber(s)) {
    if (q.circuit[s].lookedUp) return;
    // A drawing read once stays, even while its assignment could not be read.
    if (q.drawingIndex[s] < 0) q.drawingIndex[s] = LoadDrawing(q.masterDrawings, q.masterFrames, q.circuitUnit, s);
    const SymbolDrawingEntry& d = q.masterDrawings[static_cast<size_t>(q.drawingIndex[s])];
    SymbolFrameRecord frame;
    if (d.framePosition >= 0) frame = q.masterFrames[static_cast<size_t>(d.framePosition)].frame;
    else common::FillDefaultSymbolFrame(&frame);
    ResolveSymbolAssignment(q.circuitUnit, 1, s, frame, q.certifiedUnit);
    if (q.circuit[s].certified > 0) LoadCertified(q.circuit[s].certified);
  } else if (CertifiedNumber(s)) {
    LoadCertified(s - kCertifiedOffset);
  }
}

void CollectDeviceTypeSymbols(DeviceTypeCandidate& c) {
  const DeviceConnectPointList& list = common::DeviceConnectPoints();
  c.symbolCount = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
  c.symbols.clear();
  for (int i = 0; i < c.symbolCount; ++i) {
    const DeviceConnectPoint& item = list.items[i];
    TypeSymbolEntry e;
    e.symbolNumber = item.symbol_number;
    int frame = -1;
    if (OwnNumber(item.symbol_number)) GetSymbolFrameNumber(Q().circuitUnit, item.symbol_number, &frame);
    else if (CertifiedNumber(item.symbol_number)) GetSymbolFrameNumber(Q().certifiedUnit, item.symbol_number - kCertifiedOffset, &frame);
    e.frameNumber = static_cast<int16_t>(frame);
    for (int p = 0; p < 16; ++p) CopyText(e.pointNames[p], sizeof e.pointNames[p], item.points[p].name, 8);
    CopyText(e.label, sizeof e.label, item.text, sizeof item.text);
    CopyText(e.name, sizeof e.name, item.name, sizeof item.name);
    e.item = item;
    c.symbols.push_back(e);
    LoadSymbolDrawings(item.symbol_number);
  }
  const BoxConnectPointList& box = common::BoxConnectPoints();
  c.boxTerminalCount = std::max(0, std::min<int>(box.count, BOX_CONNECT_POINTS_MAX));
  c.boxTerminals.clear();
  for (int i = 0; i < c.boxTerminalCount; ++i) {
    BoxTerminalEntry b;
    b.point = box.items[i];
    CopyText(b.name, sizeof b.name, box.items[i].name, sizeof box.items[i].name);
    if (!(box.items[i].text[0] == '?' && box.items[i].text[1] == 0))
      CopyText(b.explanation, sizeof b.explanation, box.items[i].text, sizeof box.items[i].text);
    c.boxTerminals.push_back(b);
  }
}

void ClassifyDeviceType(DeviceTypeCandidate& c) {
  if (c.symbols.empty()) {
    c.state = kTypeReplaced;
    return;
  }
  bool allCertified = true, allReplaceable = true, someReplaceable = false;
  for (const TypeSymbolEntry& e : c.symbols) {
    const int s = e.symbolNumber;
    if (OwnNumber(s)) {
      allCertified = false;
      const int certified = Q().circuit[s].certified;
      if (certified >= 1 && CertifiedLoaded(certified)) someReplaceable = true;
      else allReplaceable = false;
    } else if (CertifiedNumber(s) && !CertifiedLoaded(s - kCertifiedOffset)) {
      allCertified = false;
    }
  }
  c.state = allCertified ? kTypeReplaced : allReplaceable ? kTypeReplaceable : someReplaceable ? kTypePartlyReplaceable
                                                                                             : kTypeNotReplaceable;
}

void BuildDeviceTypeList(int unit) {
  DeviceQualificationState& q = Q();
  DeviceTreeState& t = DeviceTree();
  const int keptUnit = t.unit;
  t.unit = unit;
  char keptLabels[3][kDeviceLabelBytes];
  memcpy(keptLabels, t.storedLabels, sizeof keptLabels);
  std::vector<DeviceNameList> names(3);
  DeviceTypeList types;
  const int mains = ReadDeviceListOf(kMainGroups, 1, &names[0]);
  for (int m = 0; m < mains && WorkerMayGoOn(); ++m) {
    const DeviceNameEntry main = names[0].entries[m];
    if (main.element <= 0) continue;
    const int groups = ReadDeviceListOf(kDeviceGroups, main.element, &names[1]);
    for (int g = 0; g < groups && WorkerMayGoOn(); ++g) {
      const DeviceNameEntry group = names[1].entries[g];
      if (group.element <= 0) continue;
      const int deviceNames = ReadDeviceListOf(kDeviceNames, group.element, &names[2]);
      for (int n = 0; n < deviceNames && WorkerMayGoOn(); ++n) {
        const DeviceNameEntry name = names[2].entries[n];
        if (name.element <= 0) continue;
        const int typeCount = ReadDeviceListOf(kDeviceTypes, name.element, &types);
        char code[4] = "?";
        ReadNameShortCodeText(unit, name.element, code);
        for (auto& label : t.storedLabels) strcpy(label, "?");
        LoadElementAttributeTexts_Datora(unit, name.element);
        for (int k = 0; k < typeCount && WorkerMayGoOn(); ++k) {
          const DeviceTypeEntry type = types.entries[k];
          if (type.element <= 0) continue;
          DeviceTypeCandidate c;
          c.mainGroup = main.element;
          c.group = group.element;
          c.deviceName = name.element;
          c.deviceType = type.element;
          c.mainGroupName.assign(main.name, strnlen(main.name, sizeof main.name));
          c.groupName.assign(group.name, strnlen(group.name, sizeof group.name));
          c.deviceNameText.assign(name.name, strnlen(name.name, sizeof name.name));
          c.typeName.assign(type.name, strnlen(type.name, sizeof type.name));
          memcpy(c.designationCode, code, sizeof code);
          for (int a = 0; a < 3; ++a) CopyText(c.attributeNames[a], sizeof c.attributeNames[a], t.storedLabels[a], kDeviceLabelBytes);
          ReadDeviceSymbolConnectPoints(unit, type.element);
          ReadDeviceBoxConnectPoints(unit, type.element);
          CollectDeviceTypeSymbols(c);
          ClassifyDeviceType(c);
          char text[200];
          snprintf(text, sizeof text, "%s - %s - %s - %s", c.mainGroupName.c_str(), c.groupName.c_str(), c.deviceNameText.c_str(),
                   c.typeName.c_str());
          SetProgressMessageText(text);
          StepPageProgressBar(1);
          q.candidates.push_back(std::move(c));
        }
      }
    }
  }
  // The editor's device name keeps its labels.
  memcpy(t.storedLabels, keptLabels, sizeof keptLabels);
  t.unit = keptUnit;
}

DWORD WINAPI DeviceTypeListThreadMain(LPVOID) {
  WorkerRunning() = 1;
  int first = -1;
  DataBaseFirstEmpty(Q().deviceUnit, kDeviceTypeLevel, 1, &first);
  common::PageRun().counter = 0;
  common::PageRun().total = first > 0 ? first : 1;
  BuildDeviceTypeList(Q().deviceUnit);
  Q().listBuilt = true;
  WorkerRunning() = 0;
  if (HWND dialog = WorkerDialog()) PostMessageA(dialog, WM_COMMAND, kWorkerEndedCommand, 0);
  return 0;
}

int IsTypeBeingReplaced(int deviceType) {
  for (const DeviceTypeCandidate& c : Q().candidates) {
    if (!WorkerMayGoOn()) return 0;
    if (c.deviceType != deviceType) continue;
    if (c.state == kTypeReplaceable) return 1;
    if (c.state == kTypeReplaced && c.symbolCount > 0 && Q().repeatCount > 0) return 1;
  }
  return 0;
}

bool PassesDeviceFilter(const DeviceTypeCandidate& c, int filter, bool boxSwitch) {
  if (!boxSwitch && c.symbolCount == 0) return false;
  switch (filter) {
    case 1: return c.state == kTypeReplaceable;
    case 2: return c.state == kTypeReplaced;
    case 3: return c.state == kTypeNotReplaceable || c.state == kTypePartlyReplaceable;
    default: return true;
  }
}

std::vector<std::string> DeviceFilterTexts(DeviceQualificationState& q) {
  int n = 0, replaceable = 0, replaced = 0, not_ = 0, boxOnly = 0;
  for (const DeviceTypeCandidate& c : q.candidates) {
    const bool onlyBox = c.symbolCount == 0 && c.boxTerminalCount > 0;
    boxOnly += onlyBox;
    if (!q.boxSwitch && onlyBox) continue;
    ++n;
    replaceable += c.state == kTypeReplaceable;
    replaced += c.state == kTypeReplaced && (q.boxSwitch || c.symbolCount > 0);
    not_ += c.state == kTypeNotReplaceable || c.state == kTypePartlyReplaceable;
  }
  q.replaceableCount = replaceable;
  auto text = [&](const char* format, int count, bool percent) {
    char buffer[200];
    const int p = n > 0 ? static_cast<int>(static_cast<double>(count) / n * 100 + 0.49) : 0;
    if (percent) snprintf(buffer, sizeof buffer, format, count, p);
    else snprintf(buffer, sizeof buffer, format, count);
    return std::string(buffer) + "%]";
  };
  return {text("Mind [%idb 100", n, false),
          text("Csak azok, amelyek most helyettes\xedthet\xf5k [%idb %i", replaceable, true),
          text("Csak azok, amelyek m\xe1r helyettes\xedtve vannak [%idb %i", replaced, true),
          text("Csak azok, amelyek nem helyettes\xedthet\xf5k [%idb %i", not_, true),
          text("A doboz fel\xe9p\xedt\xe9s\xfb" "ek is [%idb %i", boxOnly, true)};
}

// ---- The run ----

namespace {

void StampDeviceSignature(int unit) { StampMasterDataSignature(nullptr, unit, 5, common::kDeviceSignature); }

void ReplaceTypeLists(int unit, const DeviceTypeCandidate& c) {
  DeviceQualificationState& q = Q();
  DeviceConnectPointList& list = common::DeviceConnectPoints();
  ReadDeviceSymbolConnectPoints(unit, c.deviceType);
  const int count = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
  for (int i = 0; i < count; ++i) {
    const int s = list.items[i].symbol_number;
    if (OwnNumber(s) && OwnNumber(q.circuit[s].certified))
      list.items[i].symbol_number = static_cast<int16_t>(q.circuit[s].certified + kCertifiedOffset);
  }
  WriteDeviceSymbolConnectPoints(unit, c.deviceType, 0);
  StampDeviceSignature(unit);
  // The single-line list: own symbols with a stored assignment take its certified number.
  ReadDeviceSingleLineConnectPoints(unit, c.deviceType);
  bool changed = false;
  const int single = std::max(0, std::min<int>(list.count, DEVICE_CONNECT_POINTS_MAX));
  for (int i = 0; i < single; ++i) {
    const int g = list.items[i].symbol_number;
    if (!OwnNumber(g)) continue;
    SingleLineAssignment& a = q.singleLine[g];
    if (!a.lookedUp) {
      ReadSymbolAssignmentRecord(q.singleLineUnit, 1, g, &a.stored);
      a.lookedUp = true;
    }
    const int h = a.stored.number > kCertifiedOffset ? a.stored.number - kCertifiedOffset : a.stored.number;
    if (OwnNumber(h)) {
      list.items[i].symbol_number = static_cast<int16_t>(h + kCertifiedOffset);
      changed = true;
    }
  }
  if (changed) {
    WriteDeviceSingleLineConnectPoints(unit, c.deviceType, 0);
    StampDeviceSignature(unit);
  }
  RefreshDeviceTypeGraphics(c.deviceType);
}

bool FieldExists(int index) {
  const ProjectFieldDescriptions& d = common::Stores().descriptions;
  return index >= 0 && index < 255 && d.field_state[index] == 2;
}

}  // namespace

void ReplaceDeviceTypeSymbols(int unit, bool facility) {
  DeviceQualificationState& q = Q();
  if (facility)
    for (int i = 0; i < 255; ++i)
      if (FieldExists(i)) common::PageRun().total += kFieldSteps;
  if (q.repeatCount == 0)
    for (const DeviceTypeCandidate& c : q.candidates) {
      if (!WorkerMayGoOn()) return;
      if (c.state != kTypeReplaceable) continue;
      char text[200];
      snprintf(text, sizeof text, "%s - %s - %s - %s", c.mainGroupName.c_str(), c.groupName.c_str(), c.deviceNameText.c_str(),
               c.typeName.c_str());
      SetProgressMessageText(text);
      ReplaceTypeLists(unit, c);
      StepPageProgressBar(1);
    }
  if (!facility || !WorkerMayGoOn()) return;
  // The common plans' field first; then every field while none fails.
  if (FieldExists(kCommonField) && UpdateFieldDeviceSymbols(unit, kCommonField) != 0) return;
  for (int i = 0; i < kCommonField && WorkerMayGoOn(); ++i)
    if (FieldExists(i) && UpdateFieldDeviceSymbols(unit, i) != 0) return;
}

int UpdateFieldDeviceSymbols(int unit, int index) {
  const int fieldUnit = common::kFieldStoreUnit;
  if (OpenMezoDataForWrite(index + 1, fieldUnit) != 0) return 1;
  const common::ProjectStoreState& p = common::Stores();
  char text[200];
  snprintf(text, sizeof text, "%i. =%.*s %.*s %.*s", index + 1, 17, p.fieldTable.field_ids[index], 37, p.descriptions.names[index],
           37, p.descriptions.descriptions[index]);
  SetProgressMessageText(text);
  common::DeviceModelState& m = common::Devices();
  ReadGroupIndexTable(fieldUnit);
  const std::vector<DesignationCodeEntry> codes(m.codes, m.codes + std::max(0, std::min(m.codeCount, DESIGNATION_CODES)));
  int result = 0;
  for (const DesignationCodeEntry& code : codes) {
    if (!WorkerMayGoOn()) {
      result = 1;
      break;
    }
    if (code.groupElement <= 0) continue;
    ReadDeviceGroupItems(fieldUnit, code.groupElement);
    const std::vector<DesignationGroupItem> items(m.group, m.group + std::max(0, std::min(m.groupCount, DESIGNATION_GROUP_ROOM)));
    for (const DesignationGroupItem& item : items) {
      if (item.device <= 0) continue;
      if (!WorkerMayGoOn()) {
        result = 1;
        break;
      }
      if (ReadDeviceWorkRecord(fieldUnit, item.device, 1, 0) < 0) {
        result = 1;
        break;
      }
      if (common::CurrentDevice().symbolPartCount > 0 && UpdateDeviceSymbols(unit, item.device, text) == 1)
        WriteDeviceWorkRecord(fieldUnit, item.device, 1, 1, 0);
    }
    if (result) break;
  }
  if (result == 0) StepPageProgressBar(kFieldSteps);
  DataBaseUnitClose(fieldUnit);
  return result;
}

int UpdateDeviceSymbols(int unit, int device, const char* text) {
  DeviceWorkRecord& w = common::CurrentDevice();
  common::MasterDataState& md = common::MasterData();
  const int partCount = std::max(0, std::min<int>(w.symbolPartCount, DEVICE_SYMBOL_PARTS));
  const bool blocks = w.subTypeReferences[0] > 0;
  auto show = [&](bool block) {
    char line[300];
    snprintf(line, sizeof line, "%s - %.*s%s", text, 17, w.designation, block ? " *" : "");
    SetProgressMessageText(line);
  };
  auto updateParts = [&](int first, int end) {
    const int keptUnit = md.currentUnit;
    md.currentUnit = Q().circuitUnit;
    UpdateDevicePartSymbols(device, first, std::min(end, partCount));
    md.currentUnit = keptUnit;
  };
  if (w.typeSource[0] == 0 && IsTypeBeingReplaced(w.typeReference)) {
    show(false);
    updateParts(0, blocks ? w.subFirstPart : partCount);
    ClearAttributeTexts();
    int16_t parent = 0;
    int length = 0;
    if (DataBaseSegmensRead(unit, kDeviceTypeLevel, w.typeReference, 2, &parent, sizeof parent, &length) >= 0 && parent > 0)
      ReadAttributeTexts(unit, parent);
    memcpy(w.attributeTexts, common::ElementRecords().attributes.texts, sizeof w.attributeTexts);
  }
  if (blocks) {
    int first = w.subFirstPart;
    for (int b = 0; b < DEVICE_SUB_DEVICES && w.subTypeReferences[b] > 0; ++b) {
      const int count = std::max(0, static_cast<int>(w.subPartCounts[b]));
      if (w.subTypeSources[b][0] == 0 && IsTypeBeingReplaced(w.subTypeReferences[b])) {
        show(true);
        updateParts(first, first + count);
      }
      first += count;
    }
  }
  return 1;
}

void UpdateDevicePartSymbols(int device, int first, int end) {
  DeviceQualificationState& q = Q();
  DevicePartTable& table = common::CurrentParts();
  for (int i = std::max(0, first); i < end && i < DEVICE_SYMBOL_PARTS; ++i) {
    DevicePartRecord& part = table.parts[i];
    const int s = part.symbolNumber;
    if (!OwnNumber(s) || !OwnNumber(q.circuit[s].certified)) continue;
    const int c = q.circuit[s].certified;
    // The certified drawing and frame first: a part whose certified data are missing stays as it
    // is, named in the system log; the others go on.
    const int drawing = q.drawingIndex[kCertifiedOffset + c];
    const int framePosition = drawing >= 0 ? q.certifiedDrawings[static_cast<size_t>(drawing)].framePosition : -1;
    if (framePosition < 0 || static_cast<size_t>(framePosition) >= q.certifiedFrames.size()) {
      char line[160];
      snprintf(line, sizeof line, "Device %i, part %i: certified symbol %i has no frame; the part is left unchanged", device,
               i + 1, c);
      SystemLogMap(line, "");
      continue;
    }
    const SymbolFrameRecord& f = q.certifiedFrames[static_cast<size_t>(framePosition)].frame;
    const int r = part.rotation >= 0 && part.rotation <= 3 ? part.rotation : 0;
    part.symbolNumber = static_cast<int16_t>(c + kCertifiedOffset);
    part.signX = f.deviceSign[r].x;
    part.signY = f.deviceSign[r].y;
    part.signAngle = f.deviceSign[r].angle;
    part.signJustification = f.deviceSign[r].sizeCode;
    part.referenceX = f.pageReference[r].x;
    part.referenceY = f.pageReference[r].y;
    part.referenceAngle = f.pageReference[r].angle;
    part.referenceJustification = f.pageReference[r].sizeCode;
    part.freeX = f.freeText[r].x;
    part.freeY = f.freeText[r].y;
    part.freeAngle = f.freeText[r].angle;
    part.freeJustification = f.freeText[r].sizeCode;
    const int points = std::max(0, std::min<int>(f.connectPointCount, DEVICE_PART_TERMINALS));
    for (int p = 0; p < points; ++p) {
      DeviceTerminal& t = part.terminals[p];
      t.x = f.connectPoints[p].position[r][0];
      t.y = f.connectPoints[p].position[r][1];
      t.nameX = f.connectPoints[p].name[r].x;
      t.nameY = f.connectPoints[p].name[r].y;
      t.nameAngle = f.connectPoints[p].name[r].angle;
      t.nameJustification = f.connectPoints[p].name[r].sizeCode;
    }
    StoreSymbolPartGraphic(device, i);
  }
}

DWORD WINAPI DeviceQualificationThreadMain(LPVOID) {
  DeviceQualificationState& q = Q();
  WorkerRunning() = 1;
  common::PageRun().counter = 0;
  common::PageRun().total = std::max(1, q.replaceableCount);
  const StoreKind* single = FindStoreKind(3);
  if (single && OpenMasterDataFile(q.singleLineUnit, State().scopeFolder, 3, single->baseName, single->signature, 0) >= 0) {
    if (Scope() == datascope::kScopeProject && ProjectOpen()) {
      // The facility's field table and descriptions from its project store, read only; without
      // the store nothing is replaced.
      char name[64] = {0};
      if (const SystemStateBlock* system = System()) memcpy(name, system->project_name, std::min(sizeof name - 1, sizeof system->project_name));
      char path[MAX_PATH] = {0};
      MakeProjectAllFilePath(name, ".Let", path);
      const int unit = GetFirstFreeUnit();
      if (unit > 0 && DataBaseUnitOpen(unit, path, 0) >= 0) {
        common::ProjectStoreState& stores = common::Stores();
        const bool keptOpen = stores.projectOpen;
        stores.projectOpen = true;
        ReadFieldTable(unit);
        ReadFieldDescriptions(unit);
        stores.projectOpen = keptOpen;
        DataBaseUnitClose(unit);
        ProjectSettingsRecord* settings = common::Module().settings;
        const uint8_t keptField = settings ? settings->current_field : 0;
        ReplaceDeviceTypeSymbols(q.deviceUnit, true);
        if (settings) settings->current_field = keptField;
      }
    } else {
      ReplaceDeviceTypeSymbols(q.deviceUnit, false);
    }
    CloseDataBaseUnitQuiet(q.singleLineUnit);
  }
  WorkerRunning() = 0;
  if (HWND dialog = WorkerDialog()) PostMessageA(dialog, WM_COMMAND, kWorkerEndedCommand, 0);
  return 0;
}

}  // namespace datora
